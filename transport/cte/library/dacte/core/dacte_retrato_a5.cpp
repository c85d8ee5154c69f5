/*
 * Builds the A5 sheet of one CT-e and hands it to the engine for pagination. Preparar clears the
 * decisions, reads the document's situation, fills the documents dataset and then attaches bands:
 * stubs to the title or the page footer, the issuer and key boxes to the page header, the
 * remaining blocks to the master section. BlocoVisivel settles which optional blocks take part,
 * and the band functions draw from the document and the printer settings. Every block attached is
 * also noted in the decisions, in order of attachment, so that list and the report must be changed
 * together.
 */
#include "transport/cte/library/dacte/core/dacte_retrato_a5.h"

#include <algorithm>

#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/report/report_engine.h"
#include "transport/cte/library/dacte/core/blocos_dacte.h"
#include "transport/cte/library/dacte/core/blocos_dacte_a5.h"
#include "transport/cte/library/dacte/core/canhotos_dacte.h"
#include "transport/cte/library/dacte/core/desenho_dacte.h"
#include "transport/cte/library/dacte/core/documentos_dacte.h"
#include "transport/cte/library/dacte/core/emitente_dacte.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/dacte/core/identificacao_dacte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {
namespace {

using Bloco = TfrmDACTeRLRetratoA5::Bloco;

constexpr double W = kLarguraDACTe;
// The variable that carries the page count of the document, two digits at least.
const QString kFolhas = QStringLiteral("FolhasA5");

// A header box: the caption in small type over its bold value.
void Campo(Band& b, const TDesenhoDACTe& g, double x, double y, double w, double h,
           const QString& titulo, const QString& valor, const QString& nome,
           HAlign alinhamento = HAlign::Center, double pontos = 7) {
    // The caption uses the first 8 units and the value gets h - 9: 7 units in a 16-unit box, 9 in
    // an 18-unit one. The 16-unit boxes below therefore pass 6 points instead of the default 7.
    TextStyle rotulo = TDesenhoDACTe::Fonte(5);
    g.Encolher(rotulo, titulo, w - 4, 3);
    // The caption's name derives from the value's, so both can be looked up: "protocolo" is the
    // number and "rotulo.protocolo" the title over it.
    b.Add(g.Texto(x + 2, y + 1, w - 4, 7, titulo, rotulo).Named(QStringLiteral("rotulo.") + nome));
    b.Add(
        g.Texto(x + 2, y + 8, w - 4, h - 9, valor, TDesenhoDACTe::Fonte(pontos, true, alinhamento))
            .Named(nome));
}

// The boxes form two columns that meet at x = 300, with the right one taking W - 300. All y
// positions are fixed, and the last box of each column stretches to the header's full height, so a
// new height moves only those two bottom edges.
Band Cabecalho(const TDesenhoDACTe& g, const TFxCTeDACTeRL& d, const TCTe& c,
               const TSituacaoDACTe& sit) {
    Band b;
    const double altura = kA5AlturaCabecalho;
    b.height = g.U(altura);
    const QString chave = dfe::util::ExtrairChaveDoId(c.infCTe().Id);

    // Issuer.
    b.Add(g.Caixa(0, 0, 300, 64).Named(QStringLiteral("rlb_02_Cabecalho")));
    dfe::TRLImage logo;
    const bool temLogo = dfe::TDFeReportFortes::CarregarLogo(logo, d.Logo.trimmed());
    // An expanded logo takes the whole issuer box, so the name and address lines are drawn only in
    // the other branch.
    if (d.ExpandeLogoMarca) {
        if (temLogo)
            AdicionarLogoExpandido(b, g, logo, d, 296, 58);
    } else {
        // The logo box ends at 2 + 94 = 96, so the text starts at 98 beside it, or at 4 without
        // one. The width 298 - x follows: 200 units with a logo, 294 without.
        const double x = temLogo ? 98 : 4;
        if (temLogo) {
            // The logo box, stretched.
            Element img = Element::Picture(g.U(2), g.U(1), g.U(94), g.U(62), logo.Picture);
            img.keepAspect = false;
            b.Add(img.Named(QStringLiteral("logo")));
        }
        TextStyle nome = TDesenhoDACTe::Fonte(7.5, true, HAlign::Center);
        nome.wordWrap = true;
        b.Add(
            g.Texto(x, 2, 298 - x, 11, c.Emit().xNome, nome).Named(QStringLiteral("emitenteNome")));
        // The issuer's lines shrink to their box.
        const QString dados = DadosEmitenteDACTe(d, c, true);
        TextStyle memo = TDesenhoDACTe::Memo(5);
        // Each pass takes a quarter point off until the text fits 50 units. From 5 points, six
        // passes reach the floor of 3.5, where the loop ends whatever the height.
        while (memo.pointSize > 3.5 && g.Altura(memo, 298 - x, dados) > 50) {
            memo.pointSize -= 0.25;
        }
        b.Add(g.Texto(x, 13, 298 - x, 50, dados, memo).Named(QStringLiteral("emitenteDados")));
    }

    // Kind of document and service, and the taker.
    b.Add(g.Caixa(0, 64, 300, altura - 64));
    b.Add(g.Linha(0, 80, 300, 80));
    b.Add(g.Linha(150, 64, 150, 80));
    Campo(b, g, 0, 64, 150, 16, QStringLiteral("TIPO DO CT-E"), TipoCTeToDescricao(c.ide().tpCTe),
          QStringLiteral("tipoCTe"), HAlign::Center, 6);
    Campo(b, g, 150, 64, 150, 16, QStringLiteral("TIPO DO SERVIÇO"),
          TipoServicoToDescricao(c.ide().tpServ), QStringLiteral("tipoServico"), HAlign::Center, 6);
    // The name in toma4 decides the source: when it is filled, toma4's own code is described, and
    // when it is empty the code comes from toma03.
    Campo(b, g, 0, 80, 300, 16, QStringLiteral("TOMADOR DO SERVIÇO"),
          TomadorToDescricao(c.ide().toma4().xNome.isEmpty() ? c.ide().toma03().Toma
                                                             : c.ide().toma4().toma),
          QStringLiteral("tomador"), HAlign::Center, 6);

    // Title and modal.
    b.Add(g.Caixa(300, 0, W - 300, 18));
    b.Add(g.Texto(302, 2, 116, 14, QStringLiteral("DACTE"),
                  TDesenhoDACTe::Fonte(10, true, HAlign::Center))
              .Named(QStringLiteral("titulo")));
    b.Add(g.Linha(420, 0, 420, 18));
    Campo(b, g, 420, 0, W - 420, 18, QStringLiteral("MODAL"), dfe::ModalToDescricao(c.ide().modal),
          QStringLiteral("modal"));

    // Identification.
    b.Add(g.Caixa(300, 18, W - 300, 18));
    // The layout supplies position, width, caption and value of each field; the callback only
    // fixes the row, y 18 to 36, and draws it as a header box.
    AdicionarIdentificacao(
        b, g, c, TLayoutIdentificacao::RetratoA5,
        [&](double x, double w, const QString& titulo, const QString& valor, const QString& nome) {
            Campo(b, g, x, 18, w, 18, titulo, valor, nome);
        });

    // Key barcode and key; no QR code and no portal lines.
    b.Add(g.Caixa(300, 36, W - 300, 40));
    b.Add(dfe::CodigoBarrasChave(g.U(304), g.U(38), g.U(W - 308), g.U(20), chave)
              .Named(QStringLiteral("codigoBarras")));
    b.Add(g.Texto(304, 58, 100, 7, QStringLiteral("Chave de acesso"), TDesenhoDACTe::Fonte(5)));
    b.Add(g.Texto(304, 64, W - 308, 11, dfe::util::FormatarChaveAcesso(chave),
                  TDesenhoDACTe::Fonte(7, true, HAlign::Center))
              .Named(QStringLiteral("chave")));

    // Protocol box.
    b.Add(g.Caixa(300, 76, W - 300, altura - 76));
    // Title and value both come from the situation read in Preparar, so the same box serves
    // protocol, contingency key and DPEC number.
    Campo(b, g, 300, 76, W - 300, altura - 76, sit.tituloProtocolo, sit.valorProtocolo,
          QStringLiteral("protocolo"));
    return b;
}

Band Rodape(const TDesenhoDACTe& g, const TFxCTeDACTeRL& d) {
    Band b;
    b.height = g.U(10);
    // A line of no length leaves no mark but gives the footer a named item to be found by.
    b.Add(g.Linha(0, 0, 0, 0).Named(QStringLiteral("rlb_17_Sistema")));
    b.Add(g.Texto(0, 1, 400, 8,
                  QStringLiteral("DATA E HORA DA IMPRESSÃO: ") +
                      FormatarDataHoraDACTe(d.MomentoImpressao()),
                  TDesenhoDACTe::Fonte(5.5))
              .Named(QStringLiteral("horaImpressao")));
    b.Add(g.Texto(400, 1, W - 400, 8, d.Sistema + QStringLiteral(" - ") + d.Usuario,
                  TDesenhoDACTe::Fonte(5.5, false, HAlign::Right))
              .Named(QStringLiteral("sistema")));
    return b;
}

// An empty block of the design: no content and no room.
Band Vazia(const QString& nome) {
    // The zero-length line carries the block's name into the prepared report, so the block can
    // still be found on its page although it shows nothing.
    Band b;
    b.Add(Element::Line(0, 0, 0, 0).Named(nome));
    return b;
}

}  // namespace

// Depends on nothing but its arguments, so it can be asked before or without a layout. Stubs,
// document rows and modal blocks need a normal CT-e; a complementary one keeps the header,
// parties, values, observations and footer.
bool TfrmDACTeRLRetratoA5::BlocoVisivel(Bloco bloco, const TCTe& c, const TFxCTeDACTeRL& d) {
    const bool normal = c.ide().tpCTe == TTipoCTe::tcNormal;
    const TModal modal = c.ide().modal;
    switch (bloco) {
        case Bloco::Recibo:
            return normal && modal != TModal::mdAereo &&
                   d.PosCanhoto == dfe::TPosRecibo::prCabecalho;
        case Bloco::ReciboAereo:
            // The stub position is not consulted here: an air CT-e gets its stub at the top even
            // with prRodape, and both standard stubs exclude the air modal.
            return normal && modal == TModal::mdAereo;
        case Bloco::Cabecalho:
        case Bloco::DadosDACTe:
        case Bloco::ValorPrestacao:
        case Bloco::Obs:
        case Bloco::Sistema:
            return true;
        case Bloco::DadosRedespachoExpedidor:
            // One of the two names is enough to show the block.
            return !c.exped().xNome.isEmpty() || !c.receb().xNome.isEmpty();
        case Bloco::DadosNotaFiscal:
        // Preparar does not attach this one by itself; the column header comes with each page's
        // rows from BlocoItensA5.
        case Bloco::HeaderItens:
        case Bloco::Itens:
            return normal;
        case Bloco::Complemento:
            return false;
        case Bloco::ModDutoviario:
            return normal && modal == TModal::mdDutoviario;
        case Bloco::ModFerroviario:
            return normal && modal == TModal::mdFerroviario;
        case Bloco::ModAquaviario:
            return normal && modal == TModal::mdAquaviario;
        case Bloco::ModAereo:
            return normal && modal == TModal::mdAereo;
        case Bloco::ModRodLot104:
            // Hidden in the design: it does not print even for a road full load.
            return false;
        case Bloco::ReciboRodape:
            return normal && modal != TModal::mdAereo && d.PosCanhoto == dfe::TPosRecibo::prRodape;
        // The A4 layout's own bands: not in this one.
        case Bloco::DivisaoRecibo:
        case Bloco::ReciboBarra:
        case Bloco::DadosDACTeOS:
        case Bloco::ProdutosPerigosos:
        case Bloco::CTeOSPrestacaoServico:
        case Bloco::CteAnuladoSubstituido:
        case Bloco::FluxoCarga:
        case Bloco::VeiculosNovos:
        case Bloco::DadosSeguradora:
        case Bloco::ModRodFracionado:
        case Bloco::DadosExcEmitente:
            return false;
    }
    return false;
}

platform::report::PreparedReport TfrmDACTeRLRetratoA5::Preparar() {
    const TFxCTeDACTeRL& d = *fpDACTe;
    const TCTe& c = *fpCTe;
    Decisoes& dec = decisoes_;
    // The lists below grow by push_back, so without this reset a second call would add to the
    // blocks and pages of the first.
    dec = Decisoes{};
    dec.titulo = QStringLiteral("CT-e: ") + FormatarNumeroCTe(c.ide().nCT);
    platform::report::ReportDefinition& r = NovoLayout(148, dec.titulo, false);
    // Drawn at scale 1 and scaled once laid out (see EscalarDACTe).
    const TDesenhoDACTe g = TDesenhoDACTe::ParaEscalar(fpEscala);
    // Read once and shared by the protocol box and the observations, which keeps the two in
    // agreement about the document's status.
    dec.situacao = LerSituacaoDACTeA5(d, c);

    // Report start: the documents, then the modal heights.
    PreencherDocumentos(*cdsDocumentos, ColetarDocumentosA5(c));
    switch (c.ide().modal) {
        case TModal::mdRodoviario:
            dec.alturaLotacao = 108;
            break;
        case TModal::mdAereo:
            dec.alturaModal = 97;
            break;
        default:
            break;
    }
    const auto visivel = [&](Bloco b) { return BlocoVisivel(b, c, d); };

    // Stubs: the standard one at the top or at the foot of page 1, the air one at the top.
    r.titleBeforeHeader = true;
    // With titleBeforeHeader set, the title band prints above the page header, which puts the stub
    // at the very top of page 1.
    if (visivel(Bloco::Recibo)) {
        dec.blocos.push_back(Bloco::Recibo);
        AnexarBanda(r.title, CanhotoA5(g, c, false, kA5AlturaReciboTopo));
    }
    if (visivel(Bloco::ReciboAereo)) {
        dec.blocos.push_back(Bloco::ReciboAereo);
        AnexarBanda(r.title, CanhotoAereo(g));
    }
    dec.blocos.push_back(Bloco::Cabecalho);
    r.pageHeader = Cabecalho(g, d, c, dec.situacao);

    platform::report::ReportData dados = DadosDoRelatorio();
    // Notes the block and attaches its band in one step, so the decisions cannot drift from the
    // master section. The band is moved in and must not be used afterwards.
    const auto anexar = [&](Bloco bloco, Band b, bool novaPagina = false) {
        dec.blocos.push_back(bloco);
        AnexarMestre(std::move(b), novaPagina);
    };

    Band partes = BlocoDadosDACTeA5(g, c);
    // The picture has to join the parties' band before that band is moved away on the next step.
    AdicionarMarcaDaguaImagem(partes, g);
    anexar(Bloco::DadosDACTe, std::move(partes));
    if (visivel(Bloco::DadosRedespachoExpedidor)) {
        anexar(Bloco::DadosRedespachoExpedidor, BlocoRedespachoExpedidorA5(g, c));
    }
    if (visivel(Bloco::DadosNotaFiscal)) {
        anexar(Bloco::DadosNotaFiscal, BlocoDadosNotaFiscalA5(g, c));
    }
    anexar(Bloco::ValorPrestacao, BlocoValorPrestacaoA5(g, c));
    anexar(Bloco::Obs, BlocoObservacoesA5(g, c, dec.situacao));

    // Four document rows a page, under the column header.
    const int linhas = visivel(Bloco::Itens) ? cdsDocumentos->RowCount() : 0;
    // Nine rows give the groups (0, 4), (4, 4) and (8, 1) as first row and count; no rows give no
    // group, which the check before the first call relies on.
    for (int primeira = 0; primeira < linhas; primeira += kA5LinhasPorPagina) {
        dec.paginasDocumentos.emplace_back(primeira,
                                           std::min(kA5LinhasPorPagina, linhas - primeira));
    }
    const auto documentos = [&](size_t p) {
        const auto [primeira, quantas] = dec.paginasDocumentos[p];
        // A group after the first forces a new page, so Itens is noted once for each group.
        anexar(Bloco::Itens, BlocoItensA5(g, *cdsDocumentos, primeira, quantas), p > 0);
    };
    if (!dec.paginasDocumentos.empty()) {
        documentos(0);
    }
    // The modal blocks after page 1's rows: water, rail and pipeline take no room.
    if (visivel(Bloco::ModDutoviario)) {
        anexar(Bloco::ModDutoviario, Vazia(NomeBloco(Bloco::ModDutoviario)));
    }
    if (visivel(Bloco::ModFerroviario)) {
        anexar(Bloco::ModFerroviario, Vazia(NomeBloco(Bloco::ModFerroviario)));
    }
    if (visivel(Bloco::ModAquaviario)) {
        anexar(Bloco::ModAquaviario, Vazia(NomeBloco(Bloco::ModAquaviario)));
    }
    // This has to precede the later row groups: attached after them it would land on the last page
    // instead of page 1.
    if (visivel(Bloco::ModAereo)) {
        anexar(Bloco::ModAereo, BlocoModalAereo(g, c));
    }
    for (size_t p = 1; p < dec.paginasDocumentos.size(); ++p) {
        documentos(p);
    }

    // Page 1 ends with the stub at the foot, when it goes there, and the footer.
    if (visivel(Bloco::ReciboRodape)) {
        // Attached before the footer line, so the stub comes first in the band they share.
        dec.blocos.push_back(Bloco::ReciboRodape);
        AnexarBanda(r.pageFooter, CanhotoA5(g, c, true, kA5AlturaReciboRodape));
    }
    dec.blocos.push_back(Bloco::Sistema);
    AnexarBanda(r.pageFooter, Rodape(g, d));
    // Stub and footer line share this band, so one condition keeps both off the following pages.
    r.pageFooter.printWhen = [](const BandContext& ctx) { return ctx.Page() == 1; };

    // "FOLHA" shows the page count with two digits.
    return Paginar(dados, kFolhas);
}

}  // namespace transport::cte
