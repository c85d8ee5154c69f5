/*
 * Places the issuer's name, address and logo in the issuer frame of the header band. The
 * rectangles are fixed when no logo size is configured; otherwise they are computed from that size
 * and from the measured height of the text. The branches only settle texts, rectangles and
 * visibility, and the common tail records them in decisoes_ and draws from the same values.
 */
#include "dfe/nfe/danfe/core/danfe_retrato.h"

#include <QRectF>
#include <cmath>

#include "dfe/nfe/danfe/core/danfe_campos.h"
#include "dfe/nfe/danfe/core/danfe_desenho.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/report/core/formatos_impressao.h"

// The portrait's issuer block: the name, address and logo in the arrangement the logo's
// settings choose.

namespace dfe::nfe {

// Both fpDANFe and fpNFe must be set beforehand, as they are dereferenced at once. The caller's
// logo is not modified: resizing works on a copy.
void TfrlDANFeRLRetrato::Emitente(Band& cab, const DesenhoDANFE& g, const TRLImage& logo,
                                  bool temLogo) {
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    Decisoes& dec = decisoes_;
    // The issuer block in one of its arrangements (units inside the issuer frame).
    TextStyle nomeFonte = g.Fonte(11, true, HAlign::Center);
    nomeFonte.pointSize = TamanhoFonte(d.Fonte.Nome, d.Fonte.TamanhoFonteRazaoSocial);
    nomeFonte.wordWrap = true;
    TextStyle endFonte = g.Fonte(9, true);
    endFonte.pointSize = d.Fonte.TamanhoFonteEndereco < 1
                             ? 7
                             : TamanhoFonte(d.Fonte.Nome, d.Fonte.TamanhoFonteEndereco);
    endFonte.wordWrap = true;
    const auto& ee = n.Emit.EnderEmit;
    const QString numeroEnd =
        ee.nro != QStringLiteral("0") ? QStringLiteral(", ") + ee.nro : QString();
    // The font must already have its final size and wrapping, because they decide the line count.
    // Rounding up keeps the box from being shorter than the measured text.
    const auto altura = [&](const TextStyle& f, double w, const QString& t) {
        return std::ceil(Unidades(platform::report::MeasureTextHeight(f, Mm(w), t)));
    };
    QString nome, endereco;
    QRectF rNome, rEnd, rLogo;
    bool nomeVisivel = true, enderecoVisivel = true, logoCentrado = true;
    const int LW = d.TamanhoLogoWidth, LH = d.TamanhoLogoHeight;
    // Both sizes must be zero to get the fixed layout; a single nonzero one selects the computed
    // layout below.
    if (LW == 0 && LH == 0) {
        nome = d.ManterNomeImpresso(n.Emit.xNome, n.Emit.xFant);
        endereco = EnderecoEmitenteDANFE(d, n, QStringLiteral(" - CEP:"));
        rNome = QRectF(8, 18, 248, 32);
        // Without a logo the address takes the name's left and width.
        rEnd = temLogo ? QRectF(81, 50, 175, 117 - 15 - 50) : QRectF(8, 50, 248, 117 - 15 - 50);
        rLogo = QRectF(8, 48, 67, 63);
        if (d.ExpandeLogoMarca) {
            nomeVisivel = enderecoVisivel = false;
            // The copy starts with the whole area offered to the logo, 257 by 96 units, and
            // AjustarLogo works on it before its rectangle is read back.
            TRLImage grande = logo;
            grande.Top = 14;
            grande.Left = 2;
            grande.Height = 96;
            grande.Width = 257;
            TDFeReportFortes::AjustarLogo(grande, d.ExpandeLogoMarcaConfig());
            rLogo = QRectF(grande.Left, grande.Top, grande.Width, grande.Height);
            logoCentrado = grande.Scaled || !grande.Stretch;
        }
        // Tested after the expansion, so with both settings on this rectangle replaces the
        // expanded one, while the name and address stay hidden.
        if (d.LogoemCima) {
            rLogo = QRectF(4, 16, 252, 41);
            rNome = QRectF(8, 58, 255, 28);
            rEnd = QRectF(8, 80, 255, 25);
        }
    } else {
        // A logo of the configured size, the name and a one-line address beside or under it.
        nome = n.Emit.xNome.trimmed();
        endereco = ee.xLgr + numeroEnd + QLatin1Char(' ') + ee.xCpl + QStringLiteral(" - ") +
                   ee.xBairro + QStringLiteral(" - ") + ee.xMun + QStringLiteral(" - ") + ee.UF +
                   QStringLiteral(" - ") + FormatarCEPImpresso(ee.CEP) + QStringLiteral(" - ") +
                   FormatarFoneImpresso(ee.fone) + QLatin1Char(' ') + d.Site + QLatin1Char(' ') +
                   d.Email;
        endFonte.pointSize = d.Fonte.TamanhoFonteEndereco < 1
                                 ? 7
                                 : TamanhoFonte(d.Fonte.Nome, d.Fonte.TamanhoFonteEndereco);
        // The picture takes exactly the configured width and height, without keeping its
        // proportions.
        logoCentrado = false;
        const double frame = 262;
        if (d.LogoemCima) {
            // Centres the logo in the frame: with LW = 100, x is 131 - 50 = 81.
            rLogo = QRectF(std::round(frame / 2) - std::round(LW / 2.0), 3 + d.RecuoLogo, LW, LH);
            const double hNome = altura(nomeFonte, frame - 4, nome);
            rNome = QRectF(2, rLogo.bottom() + 3, frame - 4, hNome);
            TextStyle centro = endFonte;
            centro.hAlign = HAlign::Center;
            endFonte = centro;
            // Taken before the name is shifted, so RecuoEmpresa moves only the name here.
            // RecuoLogo moves all three, since each box starts from the bottom of the one above.
            rEnd = QRectF(2, rNome.bottom() + 5, frame - 4, 0);
            rNome.translate(0, d.RecuoEmpresa);
        } else {
            const double hNome = altura(nomeFonte, frame - 4, nome);
            rNome = QRectF(4, 12, frame - 4, hNome);
            rLogo = QRectF(4, rNome.bottom() + 5 + d.RecuoLogo, LW, LH);
            // Here the shift comes before the address is placed, so RecuoEmpresa carries the
            // address along; the logo, already placed, stays.
            rNome.translate(0, d.RecuoEmpresa);
            const double xEnd = 4 + LW + 5;
            // The address gets the width right of the logo: with LW = 80 it starts at 89 and is
            // 169 wide.
            rEnd = QRectF(xEnd, rNome.bottom() + 5, frame - 4 - xEnd, 0);
        }
        // The height waits until here because it depends on the width and alignment chosen above;
        // 10 units is the minimum.
        rEnd.setHeight(std::max(altura(endFonte, rEnd.width(), endereco), 10.0));
        rEnd.translate(0, d.RecuoEndereco);
    }
    // Hidden parts are recorded as empty rectangles, and visible ones with all shifts applied.
    dec.logo = temLogo ? rLogo : QRectF();
    dec.nome = nomeVisivel ? rNome : QRectF();
    dec.endereco = enderecoVisivel ? rEnd : QRectF();
    if (nomeVisivel) {
        cab.Add(g.Texto(rNome.x(), rNome.y(), rNome.width(), rNome.height(), nome, nomeFonte)
                    .Named("emitenteNome"));
    }
    if (enderecoVisivel) {
        cab.Add(g.Texto(rEnd.x(), rEnd.y(), rEnd.width(), rEnd.height(), endereco, endFonte)
                    .Named("emitenteEndereco"));
    }
    if (temLogo) {
        Element img = Element::Picture(g.U(rLogo.x()), g.U(rLogo.y()), g.U(rLogo.width()),
                                       g.U(rLogo.height()), logo.Picture);
        img.keepAspect = logoCentrado;
        cab.Add(img.Named("logo"));
    }
}

}  // namespace dfe::nfe
