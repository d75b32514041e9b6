#include "race/control/CameraInfo.h"

#include "engine/render/Camera.h"
#include "engine/render/GlInfo.h"
#include "engine/scene/Object.h"

engine::Mat4 CameraInfo::DeviceProjection(engine::Mat4 projection, bool d3d) {
    if (!d3d) return projection;
    // Rows, in the matrix's columns.
    for (int column = 0; column < 4; ++column) {
        projection[column][1] = -projection[column][1];
        projection[column][2] = (projection[column][2] + projection[column][3]) * 0.5f;
    }
    return projection;
}

void CameraInfo::OnCreate() {
    m_d3d = engine::GlVersionText().find("Direct3D") != std::string::npos;
    ViewMatrix = ProjectionMatrix = ViewProjectionMatrix = engine::Mat4(1);
    PrevViewMatrix = PrevProjectionMatrix = PrevViewProjMatrix = engine::Mat4(1);
}

void CameraInfo::OnEnable() {
    // A camera shown again (the race camera after the fly-over) has no last frame of its own: it starts
    // still, or the cars would smear along its jump from where it was hidden.
    const engine::Camera* camera = Object().GetComponent<engine::Camera>();
    if (!camera) return;
    ViewMatrix = PrevViewMatrix = camera->ViewMatrix();
    ProjectionMatrix = PrevProjectionMatrix = DeviceProjection(camera->ProjectionMatrix(), m_d3d);
    ViewProjectionMatrix = PrevViewProjMatrix = ProjectionMatrix * ViewMatrix;
}

void CameraInfo::OnLateFrame() {
    PrevViewMatrix = ViewMatrix;
    PrevProjectionMatrix = ProjectionMatrix;
    PrevViewProjMatrix = ViewProjectionMatrix;
    const engine::Camera* camera = Object().GetComponent<engine::Camera>();
    if (!camera) return;
    ViewMatrix = camera->ViewMatrix();
    ProjectionMatrix = DeviceProjection(camera->ProjectionMatrix(), m_d3d);
    ViewProjectionMatrix = ProjectionMatrix * ViewMatrix;
}
