// The coin balance. It is never held in plain form, so that a memory scanner looking for the number
// on screen finds nothing: `money` holds it rotated right by a width drawn once per process.

#include "core/GlobalInfo.h"
#include "core/RavoltUtils.h"
#include "engine/math/Random.h"

void GlobalInfo::setGrana(uint32_t valor) {
    if (camuflagemGrana == 0) camuflagemGrana = engine::Random::Range(5, 25);
    money = RavoltUtils::BitRotateRight(valor, camuflagemGrana);
}

uint32_t GlobalInfo::getGrana() {
    return RavoltUtils::BitRotateLeft(money, camuflagemGrana);
}

void GlobalInfo::addToGrana(uint32_t valor) {
    setGrana(getGrana() + valor);
}

void GlobalInfo::subFromGrana(uint32_t valor) {
    setGrana(getGrana() - valor);
}
