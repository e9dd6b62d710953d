// A picture of the SDK's resource bundle, stretched to the frame, or drawn in
// nine pieces when it has cap insets: the corners as they are, the edges
// stretched along them and the middle both ways (a picture's pixel is a
// point). An image the bundle lacks draws a flat rectangle, so the page still
// shows where it is.
#pragma once

#include <cstdint>
#include <string>

#include "SdkView.h"

class SdkImageView : public SdkView {
public:
    SdkImageView();
    explicit SdkImageView(const SdkRect& frame, const std::string& imageName = std::string());
    ~SdkImageView() override;
    const char* sdkClassName() const override { return "SdkImageView"; }

    // A name of the bundle ("logo.png"); empty shows nothing.
    void setImageNamed(const std::string& name);
    const std::string& imageName() const { return m_sName; }
    // Points of the picture kept unstretched at each side; all 0 stretches the
    // whole picture. Caps wider or taller than the frame shrink alike to fit it.
    void setCapInsets(const SdkEdgeInsets& insets) { m_capInsets = insets; }
    const SdkEdgeInsets& capInsets() const { return m_capInsets; }
    // The picture's size in points (0 when there is none).
    SdkSize imageSize() const;
    // Whether the bundle had the picture (false: the flat rectangle is drawn).
    bool hasImage() const { return m_bHasImage; }
    // The texture drawn (0 for none).
    unsigned texture() const { return m_nTexture; }
    // The flat rectangle's colour.
    static constexpr uint32_t kMissingColor = 0xFF8A8A8Au;

    void paint() override;

private:
    void dropTexture();

    void paintNinePieces(int w, int h);

    std::string m_sName;
    SdkEdgeInsets m_capInsets;
    bool m_bHasImage = false;
    unsigned m_nTexture = 0;
    int m_nTexW = 0, m_nTexH = 0; // the uploaded texture's pixels
    int m_nImgW = 0, m_nImgH = 0; // the picture's own pixels (its points)
};
