/*
 * Turns a mesh into a JSON object of name, vertices and first sub-mesh, and builds a new mesh from
 * the same three members. Reading collects them in locals and checks the indices before any mesh
 * is made, so a failed read leaves the caller's pointer as it was. Null stands for no mesh in both
 * directions.
 */
#include "engine/rendering/MeshCodec.h"

#include "engine/serialization/codecs/GlmCodecs.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

void JsonCodec<std::shared_ptr<Mesh>>::Write(const std::shared_ptr<Mesh>& value, nlohmann::ordered_json& out)
{
    if (!value) {
        out = nullptr;
        return;
    }
    out = nlohmann::ordered_json::object();
    JsonCodec<std::string>::Write(value->Name(), out["name"]);
    JsonCodec<std::vector<glm::vec3>>::Write(value->Vertices(), out["vertices"]);
    JsonCodec<std::vector<std::uint32_t>>::Write(value->Triangles(), out["triangles"]);
}

bool JsonCodec<std::shared_ptr<Mesh>>::Read(const nlohmann::ordered_json& in, std::shared_ptr<Mesh>& value, JsonReadContext& context)
{
    if (in.is_null()) {
        value.reset();
        return true;
    }
    if (!in.is_object()) return context.FailExpected(R"(an object of "vertices" and "triangles")", in);
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    if (!context.ReadMember(in, "name", name) || !context.ReadMember(in, "vertices", vertices) || !context.ReadMember(in, "triangles", triangles))
        return false;
    // Seven indices fail here, since 7 % 3 is 1; an empty list passes and gives a mesh without
    // triangles.
    if (triangles.size() % 3 != 0) {
        auto scope = context.Enter("triangles");
        return context.Fail(fmt::format("expected three indices a triangle, found {} indices", triangles.size()));
    }
    // With 4 vertices the highest index accepted is 3. Without vertices, even index 0 is refused.
    if (const auto beyond = std::find_if(triangles.begin(), triangles.end(), [&](std::uint32_t index) { return index >= vertices.size(); });
        beyond != triangles.end()) {
        auto scope = context.Enter("triangles");
        return context.Fail(fmt::format("index {} names no vertex; the mesh has {}", *beyond, vertices.size()));
    }
    value = std::make_shared<Mesh>(std::move(name));
    value->SetVertices(std::move(vertices));
    value->SetTriangles(std::move(triangles));
    return true;
}

} // namespace engine
