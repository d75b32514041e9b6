/*
 * Packs one event into a form and hands it to WebServer::Start, keeping the newest transfer in a
 * shared static; with no server set, that transfer has already ended with an error.
 */
#include "core/requests/SendStatistics.h"

#include "core/GlobalInfo.h"
#include "core/requests/WebServer.h"
#include "engine/host/Device.h"
#include "engine/net/Url.h"

void SendStatistics::send(const std::string& event) {
    engine::HttpForm form;
    form.Add("platform", GlobalInfo::PLATFORM)
        .Add("store", GlobalInfo::STORE)
        .Add("identifier", engine::Device::UniqueIdentifier())
        .Add("scene_item", engine::UrlEscape(event))
        .Add("game", engine::UrlEscape(GlobalInfo::APP_NAME));
    toPost = WebServer::Start({engine::HttpMethod::Post, WebServer::Address(PATH), std::move(form), {}});
}
