/*
 * Draws the header band of a tax-reform DANFE in layout units, which g turns into millimetres. The
 * top strip, 88 units high, holds the issuer, DANFE and key boxes side by side, the second and
 * third starting one unit inside the one before so that their borders coincide. Three rows of
 * field boxes follow through g.Linha. Widths come from the layout's m_, the status and protocol
 * texts from decisoes_, and the rest from the note and the settings, so all of these must be
 * filled before the call.
 */
#include "dfe/nfe/danfe/core/danfe_rtc.h"

#include <cmath>

#include "dfe/nfe/danfe/core/danfe_relatorio.h"
#include "dfe/nfe/danfe/core/danfe_rtc_desenho.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"
#include "dfe/nfe/danfe/core/fx_nfe_danfe_rtc.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/report/core/formatos_impressao.h"
#include "dfe/util/core/dfe_util.h"

// The tax-reform layouts' header: the issuer with its logo, the DANFE box with the number,
// series and page, the key box with its barcode and consultation lines, and the rows of the
// nature of operation, the registrations and the regime.

namespace dfe::nfe {

using rtc::Arial;

// The left edges are chained: xd is WE - 1 and xc is xd + wd - 1. A layout that changes one width
// must keep larguraEmitente + larguraDANFE + larguraChave - 2 equal to largura, as in 234 + 120 +
// 390 - 2 = 742, or the key box misses the right edge that the rows below it reach.
void TfrlDANFeRLRTC::Cabecalho(Band& cab, const rtc::Caixas& g, const TFxNFeDANFeRTC& rtc,
                               const QString& numero, const QString& serie, const QString& chave) {
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    const Medidas& m = m_;
    Decisoes& dec = decisoes_;
    const double WE = m.larguraEmitente;
    TRLImage logo;
    const bool temLogo = TDFeReportFortes::CarregarLogo(logo, d.Logo);
    cab.Add(Element::Rect(0, 0, g.U(WE), g.U(88)));
    // Places for a logo on the left: it spans 4 to 74 and the texts start at 78, which leaves them
    // 152 of 234 units. The branches below replace only what their case changes.
    QRectF rNome(78, 8, WE - 82, 28), rEnd(78, 38, WE - 82, 46), rLogo(4, 9, 70, 70);
    bool mostraTextos = true;
    if (temLogo && d.ExpandeLogoMarca) {
        // An expanded logo takes the issuer box but for a margin of 2, so name and address are not
        // printed. AjustarLogo works on the logo's own fields, hence rLogo is read back from them
        // afterwards.
        mostraTextos = false;
        logo.Left = 2;
        logo.Top = 2;
        logo.Width = static_cast<int>(WE) - 4;
        logo.Height = 84;
        TDFeReportFortes::AjustarLogo(logo, d.ExpandeLogoMarcaConfig());
        rLogo = QRectF(logo.Left, logo.Top, logo.Width, logo.Height);
    } else if (temLogo && d.LogoemCima && m.logoEmCima) {
        rLogo = QRectF(4, 2, WE - 8, 28);
        rNome = QRectF(4, 31, WE - 8, 14);
        rEnd = QRectF(4, 47, WE - 8, 0);
    } else if (!temLogo) {
        // Without a logo the texts use the full width. A height of 0 is provisional, as the
        // bottoms are set below when emitenteAjustaAlturas is on.
        rNome = QRectF(4, 8, WE - 8, m.emitenteAjustaAlturas ? 0 : 28);
        rEnd = QRectF(4, 38, WE - 8, m.emitenteAjustaAlturas ? 0 : 46);
    }
    if (m.emitenteAjustaAlturas) {
        // The name reaches 2 above the address, the address 4 above the box's bottom.
        rNome.setBottom(rEnd.top() - 2);
        // setBottom keeps the top and changes the height. The address gets 84 - 38 = 46 units, or
        // 84 - 47 = 37 under a logo on top, where the name gets 45 - 31 = 14.
        rEnd.setBottom(88 - 4);
    }
    if (temLogo) {
        cab.Add(Element::Picture(g.U(rLogo.x()), g.U(rLogo.y()), g.U(rLogo.width()),
                                 g.U(rLogo.height()), logo.Picture)
                    .Named("logo"));
    }
    if (mostraTextos) {
        TextStyle nome = Arial(11, true, HAlign::Center);
        nome.wordWrap = true;
        cab.Add(g.Texto(rNome.x(), rNome.y(), rNome.width(), rNome.height(),
                        d.ManterNomeImpresso(n.Emit.xNome, n.Emit.xFant), nome)
                    .Named("emitenteNome"));
        const auto& ee = n.Emit.EnderEmit;
        QString l1 = ee.xLgr.trimmed();
        // A number of "0" is left out, and the complement follows after a blank: "Rua A", "10",
        // "Sala 2" and "Centro" give "Rua A, 10 Sala 2 - Centro".
        if (ee.nro != QStringLiteral("0"))
            l1 += QStringLiteral(", ") + ee.nro;
        if (!ee.xCpl.isEmpty())
            l1 += QLatin1Char(' ') + ee.xCpl.trimmed();
        l1 += QStringLiteral(" - ") + ee.xBairro.trimmed();
        QStringList linhas{l1, ee.xMun + QLatin1Char('/') + ee.UF + QStringLiteral(" - CEP ") +
                                   FormatarCEPImpresso(ee.CEP)};
        if (!ee.fone.isEmpty())
            linhas << QStringLiteral("FONE: ") + FormatarFoneImpresso(ee.fone);
        if (!d.Site.isEmpty())
            linhas << d.Site;
        if (!d.Email.isEmpty())
            linhas << d.Email;
        TextStyle end = Arial(8, false, HAlign::Center);
        end.wordWrap = true;
        cab.Add(g.Texto(rEnd.x(), rEnd.y(), rEnd.width(), rEnd.height(),
                        linhas.join(QStringLiteral("\r\n")), end)
                    .Named("emitenteEndereco"));
    }
    // DANFE box; its fixed pieces centred in its width.
    const double xd = WE - 1, wd = m.larguraDANFE;
    // Centres the group of fixed pieces, 120 wide, on a whole unit: a box of 131 shifts it by 5,
    // not 5.5.
    const double c0 = xd + std::floor((wd - 120) / 2);
    cab.Add(Element::Rect(g.U(xd), 0, g.U(wd), g.U(88)));
    cab.Add(g.Texto(xd, 3, wd, 17, QStringLiteral("DANFE"), Arial(14, true, HAlign::Center)));
    cab.Add(g.Texto(xd, 20, wd, 9, QStringLiteral("DOCUMENTO AUXILIAR DA"),
                    Arial(7, false, HAlign::Center)));
    cab.Add(g.Texto(xd, 29, wd, 9, QStringLiteral("NOTA FISCAL ELETRÔNICA"),
                    Arial(7, false, HAlign::Center)));
    cab.Add(Element::Rect(g.U(c0 + 7), g.U(40), g.U(18), g.U(16)));
    cab.Add(g.Texto(c0 + 7, 41, 18, 14, TipoNFeToStr(n.Ide.tpNF), Arial(11, true, HAlign::Center)));
    cab.Add(g.Texto(c0 + 29, 43, 90, 9, QStringLiteral("0 - ENTRADA   1 - SAÍDA"), Arial(7)));
    cab.Add(
        g.Texto(xd + 3, 59, wd - 6, 10, numero, Arial(8, true, HAlign::Center)).Named("numero"));
    cab.Add(g.Texto(xd + 3, 69, wd - 6, 10, serie, Arial(8, false, HAlign::Right)));
    // Built with Element::Text because g.Texto passes its text through LiteralText, while the page
    // fields in brackets have to be resolved by the report engine.
    cab.Add(Element::Text(g.U(xd + 3), g.U(78), g.U(wd - 6), g.U(9),
                          QStringLiteral("FOLHA [Page#]/[TotalPages#]"),
                          Arial(7, false, HAlign::Center))
                .Named("folha"));
    // Key box, to the band's right edge.
    const double xc = xd + wd - 1, wc = m.larguraChave;
    cab.Add(Element::Rect(g.U(xc), 0, g.U(wc), g.U(88)).Named("caixaChave"));
    cab.Add(
        CodigoBarrasChave(g.U(xc + std::floor((wc - 386) / 2)), g.U(3), g.U(386), g.U(30), chave)
            .Named("codigoBarras"));
    cab.Add(Element::Line(g.U(xc), g.U(35), g.U(xc + wc), g.U(35)));
    cab.Add(g.Texto(xc + 3, 36, 200, 8, QStringLiteral("CHAVE DE ACESSO"), Arial(7)));
    cab.Add(g.Texto(xc + 2, 46, wc - 4, 13, util::FormatarChaveAcesso(chave),
                    Arial(9, true, HAlign::Center))
                .Named("chave"));
    cab.Add(Element::Line(g.U(xc), g.U(61), g.U(xc + wc), g.U(61)));
    cab.Add(g.Texto(xc + 2, 63, wc - 4, 22,
                    QStringLiteral("Consulta de autenticidade no portal nacional da NF-e\r\n") +
                        d.PortalConsulta + QStringLiteral(" ou no site da Sefaz Autorizadora"),
                    [] {
                        TextStyle s = Arial(8, false, HAlign::Center);
                        s.wordWrap = true;
                        return s;
                    }())
                .Named("consulta"));
    // The status takes units 6 to 30, the same place as the barcode, which spans 3 to 33.
    if (!dec.textoStatus.isEmpty()) {
        cab.Add(g.Texto(xc, 6, wc, 24, dec.textoStatus, Arial(19, true, HAlign::Center))
                    .Named("status"));
    }
    // The rows start at 87, one unit inside the boxes above, and follow at 110 and 133 with a step
    // of 23. The last one ends at 157, within the default header height of 160.
    const double y1 = 87, passo = m.passoLinha;
    g.Linha(cab, y1, m.linhaNatureza, {QStringLiteral("NATUREZA DA OPERAÇÃO"), dec.tituloProtocolo},
            {n.Ide.natOp, dec.valorProtocolo}, {HAlign::Left, HAlign::Right});
    // Linha stretches the last box to the right edge whatever its listed width: after 291 and 245
    // the third box starts at 534 and gets 742 - 534 = 208.
    g.Linha(cab, y1 + passo, m.linhaIE,
            {QStringLiteral("INSCRIÇÃO ESTADUAL"),
             QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBSTITUTO TRIBUTÁRIO"),
             QStringLiteral("CNPJ / CPF")},
            {n.Emit.IE, n.Emit.IEST, FormatarCNPJouCPFDANFE(n.Emit.CNPJCPF)},
            {HAlign::Left, HAlign::Left, HAlign::Right});
    g.Linha(cab, y1 + 2 * passo, m.linhaRegime,
            {QStringLiteral("CÓDIGO DO REGIME TRIBUTÁRIO"),
             QStringLiteral("TIPO DE REGIME DE APURAÇÃO DO IBS E DA CBS")},
            {rtc.Emitente().CRT, rtc.Emitente().TipoRegimeApuracao});
}

}  // namespace dfe::nfe
