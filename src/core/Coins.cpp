// The coin balance. It is never held in plain form, so that a memory scanner looking for the number
// on screen finds nothing: `money` holds it rotated right by a width drawn once per process.

#include <bit>

#include "core/GlobalInfo.h"
#include "engine/math/Random.h"

namespace {

// TODO(merge) RavoltUtils::BitRotateRight
uint32_t RotateRight(uint32_t value, int width) {
    return std::rotr(value, width % 32);
}
// TODO(merge) RavoltUtils::BitRotateLeft
uint32_t RotateLeft(uint32_t value, int width) {
    return std::rotl(value, width % 32);
}

}  // namespace

void GlobalInfo::setGrana(uint32_t valor) {
    if (camuflagemGrana == 0) camuflagemGrana = engine::Random::Range(5, 25);
    money = RotateRight(valor, camuflagemGrana);
}

uint32_t GlobalInfo::getGrana() {
    return RotateLeft(money, camuflagemGrana);
}

void GlobalInfo::addToGrana(uint32_t valor) {
    setGrana(getGrana() + valor);
}

void GlobalInfo::subFromGrana(uint32_t valor) {
    setGrana(getGrana() - valor);
}
