#pragma once

#include "model/content/MediaRef.h"

#include <QHashFunctions>
#include <QString>

#include <variant>

namespace qm {

// Where on a slide a media item is used. Never stored.
struct MediaRole
{
    // The slide's background picture or video, its own or its theme's.
    struct Background
    {
        MediaRef::MediaType mediaType = MediaRef::MediaType::Image;
        friend bool operator==(const Background&, const Background&) = default;
    };
    // The picture or video of a media slide.
    struct MediaSlide
    {
        friend bool operator==(const MediaSlide&, const MediaSlide&) = default;
    };
    // The picture of a text slide.
    struct AnnouncementImage
    {
        friend bool operator==(const AnnouncementImage&, const AnnouncementImage&) = default;
    };
    // An image or video layer.
    struct Layer
    {
        MediaRef::MediaType mediaType = MediaRef::MediaType::Image;
        friend bool operator==(const Layer&, const Layer&) = default;
    };

    // The order of the cases is their hashing position.
    std::variant<Background, MediaSlide, AnnouncementImage, Layer> value;

    [[nodiscard]] static MediaRole background(MediaRef::MediaType type) { return {Background{type}}; }
    [[nodiscard]] static MediaRole mediaSlide() { return {MediaSlide{}}; }
    [[nodiscard]] static MediaRole announcementImage() { return {AnnouncementImage{}}; }
    [[nodiscard]] static MediaRole layer(MediaRef::MediaType type) { return {Layer{type}}; }

    // "background image", "video layer", "Media slide", "Announcement image".
    [[nodiscard]] QString displayName() const;

    friend bool operator==(const MediaRole&, const MediaRole&) = default;
};

[[nodiscard]] size_t qHash(const MediaRole& role, size_t seed = 0);

} // namespace qm
