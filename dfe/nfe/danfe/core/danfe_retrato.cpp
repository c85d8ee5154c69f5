/*
 * Builds the portrait DANFE on a 210 x 297 mm page as a report definition and prepares it over its
 * datasets. Preparar first reads the note's status, then fills the definition: receipt stub, page
 * header, the blocks of page 1, the item grid, the page 1 footer with the additional data, the
 * continuation of long texts and the watermark. Coordinates are layout units on a width of 740,
 * turned into report lengths by g.U. What is decided on the way (heights, titles, status texts) is
 * kept in decisoes_, and later steps read it, so the order of the sections matters. Blocks and
 * items are data bands in r.masters and print in the order they are added.
 */
#include "dfe/nfe/danfe/core/danfe_retrato.h"
#include "dfe/nfe/danfe/core/resumo_canhoto.h"

#include <QFileInfo>
#include <cmath>

#include "dfe/nfe/conversions/core/descricao_nfe.h"
#include "dfe/nfe/danfe/core/danfe_blocos.h"
#include "dfe/nfe/danfe/core/danfe_campos.h"
#include "dfe/nfe/danfe/core/danfe_desenho.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/report/core/formatos_impressao.h"
#include "dfe/util/core/dfe_util.h"

namespace dfe::nfe {

// Does everything in one pass: each section works out its own heights before adding its band, and
// the last line hands the finished definition and its datasets to the engine.
platform::report::PreparedReport TfrlDANFeRLRetrato::Preparar() {
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    // Starting from a fresh Decisoes keeps a second call from seeing values of an earlier one,
    // such as the height of a grid that is not printed this time. dec is a reference to the
    // member, so what is written to it stays after the return.
    Decisoes& dec = (decisoes_ = Decisoes{});
    // Assigns just the SituacaoDANFE part of dec. It has to come first, because the header and the
    // item grid take their status, protocol and contingency texts from it.
    static_cast<SituacaoDANFE&>(dec) = LerSituacaoDANFE(d, n);
    const QString chave = util::ExtrairChaveDoId(n.infNFe.ID);
    platform::report::ReportDefinition& r = NovoLayout(210, 297, chave);
    const DesenhoDANFE g(
        d, fpEscala, fpAuxDiferencaPDF,
        {TamanhoFonte(d.Fonte.Nome, d.Fonte.TamanhoFonteDemaisCampos), 12, HAlign::Left});
    const double L = d.AltLinhaComun;
    // On a continuous form the stub, the cut line and the upper header leave out frames, fixed
    // titles, the stub sentence and the issuer block. Number, series, key and barcode are still
    // drawn, and the blocks further down do not look at this flag.
    const bool continuo = d.FormularioContinuo;
    const auto pagina1 = [](const BandContext& c) { return c.Page() == 1; };

    // ---- identification ----
    const QString numero =
        QStringLiteral("Nº ") +
        (d.FormatarNumeroDocumento ? util::FormatarNumeroDocumentoFiscal(QString::number(n.Ide.nNF))
                                   : QString::number(n.Ide.nNF));
    // Padded to three digits: series 1 prints as "001"; a longer number is left whole.
    const QString serie =
        QStringLiteral("SÉRIE ") + QString::number(n.Ide.serie).rightJustified(3, '0');
    // ---- receipt stub ----
    Band canhoto;
    const QString sentenca = QStringLiteral(
                                 "RECEBEMOS DE %1 OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL "
                                 "INDICADO AO LADO")
                                 .arg(n.Emit.xNome);
    // Put together once, as both stub forms can print it when ExibeResumoCanhoto is on.
    const TResumoCanhoto resumo{d.TextoResumoCanhoto, DataDANFE(n.Ide.dEmi), n.Dest.xNome,
                                FormatarMoedaDANFE(n.Total.ICMSTot.vNF)};
    // The receipt's date and signature titles below the dividing line.
    const auto rotulos = [&](double y, double larguraAssinatura) {
        // Adds to canhoto by reference, so it must be called before that band is copied into the
        // title or the footer.
        canhoto.Add(g.Texto(3, y, 98, 9, QStringLiteral("DATA DE RECEBIMENTO"), g.Titulo())
                        .Named("canhotoData"));
        canhoto.Add(g.Texto(105, y, larguraAssinatura, 9,
                            QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), g.Titulo()));
    };
    // Both branches fill the same band canhoto and record the dividing line in dec.linhaCanhoto;
    // the code after them does not care which one ran.
    if (d.PosCanhotoLayout == TPosReciboLayout::prlBarra) {
        // The barcode stub: the sentence and summary above a line, the key barcode below it.
        const double altura = 65 + (d.ExibeResumoCanhoto ? 20 : 0);
        double linha, linhaNumero;
        // With the summary the stub is 85 high, its line is at 36 and the number at 36 / 2 - 5 =
        // 13. Without it they are 65, 24 and 1.
        if (d.ExibeResumoCanhoto) {
            linha = 16 + 20;
            linhaNumero = linha / 2 - 5;
        } else {
            linha = 14 + 10;
            linhaNumero = 1;
        }
        dec.linhaCanhoto = linha;
        canhoto.height = g.U(altura);
        if (!continuo) {
            canhoto.Add(g.Caixa(0, 0, 740, altura).Named("canhotoMoldura"));
            canhoto.Add(g.Texto(4, 1, 440, 9, sentenca, g.Titulo()).Named("canhotoSentenca"));
            if (d.ExibeResumoCanhoto) {
                canhoto.Add(ResumoCanhoto(g.Texto(4, 16, 440, 10, QString(), g.Fonte(8)), resumo)
                                .Named("resumo"));
            }
            canhoto.Add(g.Linha(0, linha, 740, linha).Named("canhotoLinha"));
            canhoto.Add(g.Linha(447, 0, 447, linha));
            canhoto.Add(g.Linha(102, linha, 102, altura).Named("canhotoDivisor"));
            canhoto.Add(g.Linha(357, linha, 357, altura));
            rotulos(linha + 1, 250);
            canhoto.Add(
                g.Texto(450, linhaNumero, 40, 16, QStringLiteral("NF-e"), g.Fonte(15, true)));
        }
        // The key barcode as in the header, kept inside the frame.
        const double alturaBarras = std::min(40.0, altura - (linha + 3) - 1);
        // The height is capped so that the bars end one unit above the frame's bottom: without the
        // summary 65 - 27 - 1 = 37, with it 85 - 39 - 1 = 45, which the limit of 40 cuts to the
        // header's height.
        canhoto.Add(CodigoBarrasChave(g.U(364), g.U(linha + 3), g.U(367), g.U(alturaBarras), chave)
                        .Named("canhotoCodigoBarras"));
        // The number in the font of "NF-e", smaller when it would run into the series.
        TextStyle fonteNumero = g.Fonte(15, true);
        // The number has the 110 units from 490 to the series at 600. The style is changed in
        // place, so this has to come before the text element is made from it.
        TDFeReportFortes::DiminuirFonteSeNecessario(fonteNumero, numero, 108, 6);
        canhoto.Add(g.Texto(490, linhaNumero, 110, 16, numero, fonteNumero).Named("canhotoNumero"));
        canhoto.Add(g.Texto(600, linhaNumero, 138, 16, serie, g.Fonte(13)).Named("canhotoSerie"));
    } else {
        // The plain stub keeps the same height with or without the summary; only the line moves,
        // from 15 to 25, to make room for the text at 14.
        const double linha = d.ExibeResumoCanhoto ? 25 : 15;
        dec.linhaCanhoto = linha;
        canhoto.height = g.U(57);
        if (!continuo) {
            // The frame is 55 high in a band of 57, which leaves two units before the cut line.
            canhoto.Add(g.Caixa(0, 0, 740, 55).Named("canhotoMoldura"));
            canhoto.Add(g.Texto(4, 4, 596, 9, sentenca, g.Titulo()).Named("canhotoSentenca"));
            if (d.ExibeResumoCanhoto) {
                canhoto.Add(ResumoCanhoto(g.Texto(58, 14, 486, 10, QString(),
                                                  g.Fonte(8, false, HAlign::Center)),
                                          resumo)
                                .Named("resumo"));
            }
            canhoto.Add(g.Linha(0, linha, 603, linha).Named("canhotoLinha"));
            canhoto.Add(g.Linha(102, linha, 102, 55).Named("canhotoDivisor"));
            canhoto.Add(g.Linha(602, 0, 602, 55));
            rotulos(linha + 3, 490);
            canhoto.Add(g.Texto(602, 4, 138, 16, QStringLiteral("NF-e"),
                                g.Fonte(15, true, HAlign::Center)));
        }
        // Number and series stand outside the test for continuous forms, so they print there as
        // well.
        canhoto.Add(g.Texto(602, 22, 138, 14, numero, g.Fonte(13, true, HAlign::Center))
                        .Named("canhotoNumero"));
        canhoto.Add(g.Texto(602, 38, 138, 14, serie, g.Fonte(13, false, HAlign::Center))
                        .Named("canhotoSerie"));
    }
    Band corte;
    // The band keeps its 16 units on a continuous form too, where it stays blank.
    corte.height = g.U(16);
    if (!continuo) {
        // Dashes of 4 with gaps of 4. The last one starts at 736 and ends at 740, flush with the
        // frames.
        for (double x = 0; x < 740; x += 8) {
            corte.Add(g.Linha(x, 8, x + 4, 8));
        }
    }
    const bool canhotoRodape = d.PosCanhoto == TPosRecibo::prRodape;
    if (!canhotoRodape) {
        // Puts the stub above the page header rather than below it.
        r.titleBeforeHeader = true;
        r.title = canhoto;
        // The title holds stub and cut line together. canhoto.height is already converted, so it
        // is added and used for the shift as it is; another g.U would scale it twice.
        r.title.height += corte.height;
        for (Element e : corte.elements) {
            e.rect.translate(0, canhoto.height);
            r.title.Add(std::move(e));
        }
    }

    // ---- header (every page) ----
    Band& cab = r.pageHeader;
    // Top of the two common rows, one unit above the bottom of the upper frames so that the
    // borders coincide.
    const double T = 116;
    // Two rows and their border end at 117 + 2 L, and three more units separate them from what
    // follows. With L = 30 the frame ends at 177 and the band at 180.
    cab.height = g.U(117 + 2 * L + 1 + 2);
    TRLImage logo;
    // The result says whether there is an image to draw; it goes to Emitente together with the
    // logo.
    const bool temLogo = TDFeReportFortes::CarregarLogo(logo, d.Logo);
    if (!continuo) {
        cab.Add(g.Caixa(0, 0, 262, 117));
        cab.Add(g.Texto(3, 3, 250, 9, QStringLiteral("IDENTIFICAÇAO DO EMITENTE"), g.Titulo()));
        Emitente(cab, g, logo, temLogo);
        cab.Add(g.Linha(261, 0, 740, 0));
        // Each entry's third value serves both as font size and, with 3 added, as the height of
        // the text box.
        for (const auto& [texto, y, h, negrito] :
             std::vector<std::tuple<QString, double, double, bool>>{
                 {QStringLiteral("DANFE"), 4, 13, true},
                 {QStringLiteral("DOCUMENTO AUXILIAR"), 21, 7, true},
                 {QStringLiteral("DA NOTA FISCAL"), 30, 7, true},
                 {QStringLiteral("ELETRÔNICA"), 39, 7, true}}) {
            cab.Add(g.Texto(263, y, 92, h + 3, texto, g.Fonte(h, negrito, HAlign::Center)));
        }
        cab.Add(g.Texto(268, 53, 54, 10, QStringLiteral("0 - ENTRADA"), g.Fonte(8)));
        cab.Add(g.Texto(268, 63, 54, 10, QStringLiteral("1 - SAÍDA"), g.Fonte(8)));
        cab.Add(g.Caixa(322, 53, 20, 19));
        cab.Add(g.Texto(361, 52, 200, 9, QStringLiteral("CHAVE DE ACESSO"), g.Titulo())
                    .Named("rotuloChave"));
        cab.Add(g.Caixa(357, 0, 383, 117).Named("caixaChave"));
        cab.Add(g.Linha(357, 48, 740, 48));
        cab.Add(g.Linha(357, 78, 740, 78));
    }
    // The operation's digit goes into the small box drawn at 322, 53. It is outside the test
    // above, so a continuous form gets the digit without the box.
    cab.Add(g.Texto(322, 55, 20, 15, TipoNFeToStr(n.Ide.tpNF), g.Fonte(11, true, HAlign::Center))
                .Named("entradaSaida"));
    {
        // Courier New: the header number three points smaller and one unit lower.
        TextStyle f = g.Fonte(13, true, HAlign::Center);
        const bool courier = d.Fonte.Nome == TNomeFonte::nfCourierNew;
        if (courier) {
            f.pointSize -= 3;
        }
        cab.Add(g.Texto(263, courier ? 79 : 78, 92, 16, numero, f).Named("numero"));
    }
    cab.Add(g.Texto(263, 97, 45, 12, serie, g.Fonte(9)).Named("serie"));
    // The bracketed names are filled in by the report engine for each page, so the number of pages
    // need not be known here.
    cab.Add(Element::Text(g.U(308), g.U(97), g.U(48), g.U(12),
                          QStringLiteral("fl. [Page#]/[TotalPages#]"), g.Fonte(9))
                .Named("folha"));
    // The key: a text that does not fit with 10 units to spare shrinks a point at a time.
    TextStyle chaveFonte = g.Fonte(11, true, HAlign::Center);
    // Courier New is wide for its size, so the search for a fitting size starts a point lower.
    if (d.Fonte.Nome == TNomeFonte::nfCourierNew) {
        chaveFonte.pointSize -= 1;
    }
    const QString chaveFormatada = util::FormatarChaveAcesso(chave);
    // The width is measured in layout units to compare it with the field's 376. A text of 370
    // gives 380 and shrinks; one of 366 gives 376 and stays. The lower bound on the size makes the
    // loop end whatever the key's length.
    while (chaveFonte.pointSize > 1 &&
           Unidades(platform::report::MeasureTextWidth(chaveFonte, chaveFormatada)) + 10 > 376) {
        chaveFonte.pointSize -= 1;
    }
    cab.Add(g.Texto(360, 61, 376, 14, chaveFormatada, chaveFonte).Named("chave"));
    cab.Add(CodigoBarrasChave(g.U(364), g.U(7), g.U(367), g.U(40), chave).Named("codigoBarras"));
    // One area serves two uses: the second barcode of a contingency key comes first, and the
    // consultation lines are printed only without it. With neither, the area stays blank.
    if (!dec.chaveContingencia.isEmpty()) {
        cab.Add(CodigoBarrasChave(g.U(405), g.U(81), g.U(286), g.U(33), dec.chaveContingencia)
                    .Named("codigoBarrasFS"));
    } else if (dec.linhasConsulta) {
        cab.Add(g.Texto(436, 80, 300, 11,
                        QStringLiteral("Consulta de autenticidade no portal nacional da NF-e"),
                        g.Fonte(9, false, HAlign::Center)));
        cab.Add(g.Texto(436, 91, 300, 11, d.PortalConsulta, g.Fonte(9, false, HAlign::Center)));
        cab.Add(g.Texto(436, 103, 300, 11, QStringLiteral("ou no site da Sefaz Autorizadora"),
                        g.Fonte(9, false, HAlign::Center)));
    }
    // The status lies across the key barcode, which spans 7 to 47, and is added after it.
    if (!dec.textoStatus.isEmpty()) {
        cab.Add(g.Texto(357, 14, 383, 22, dec.textoStatus, g.Fonte(19, true, HAlign::Center))
                    .Named("status"));
    }
    cab.Add(g.Caixa(0, T, 740, 2 * L + 1));
    cab.Add(g.Linha(0, T + L, 740, T + L));
    // This divider ends with the first row, while the two below start there: the upper row has two
    // fields and the lower one three.
    g.Divisor(cab, 429, T, T + L + 1);
    g.Campo(cab, 0, T, 429, L, QStringLiteral("NATUREZA DE OPERAÇÃO"), n.Ide.natOp);
    g.Campo(cab, 429, T, 311, L, dec.tituloProtocolo, dec.valorProtocolo, HAlign::Left,
            QStringLiteral("protocolo"));
    g.Divisor(cab, 247, T + L, T + 2 * L + 1);
    g.Divisor(cab, 493, T + L, T + 2 * L + 1);
    g.Campo(cab, 0, T + L, 247, L, QStringLiteral("INSCRIÇÃO ESTADUAL"), n.Emit.IE);
    g.Campo(cab, 247, T + L, 246, L, QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIB."),
            n.Emit.IEST);
    g.Campo(cab, 493, T + L, 247, L, QStringLiteral("CNPJ / CPF"),
            FormatarCNPJouCPFDANFE(n.Emit.CNPJCPF));

    // ---- blocks of page 1, one after the other ----
    auto um = DatasetBlocosDANFE();
    // Each call appends one block, so the blocks appear on the page in the order of the calls
    // below.
    const auto bloco = [&](Band b) { AcrescentarBlocoDANFE(r, std::move(b)); };
    const double F = 11;  // frames start 1 below the block titles
    const auto tituloBloco = [&](Band& b, const QString& t) {
        b.Add(g.Texto(0, 0, 740, 10, t, g.TituloBloco()));
    };
    // Recipient.
    {
        Band b;
        tituloBloco(b, QStringLiteral("DESTINATÁRIO / REMETENTE"));
        // Three rows of L share the height with two extra border units. With L = 30 the lines are
        // at 11, 42, 72 and 103.
        b.Add(g.Caixa(0, F, 740, 3 * L + 2));
        b.Add(g.Linha(0, F + L + 1, 740, F + L + 1));
        b.Add(g.Linha(0, F + 2 * L + 1, 740, F + 2 * L + 1));
        const double r1 = F, r2 = F + L + 1, r3 = F + 2 * L + 1;
        for (double x : {522.0})
            g.Divisor(b, x, r1, r2);
        for (double x : {410.0, 574.0})
            g.Divisor(b, x, r2, r3);
        for (double x : {316.0, 473.0, 522.0})
            g.Divisor(b, x, r3, F + 3 * L + 2);
        g.Divisor(b, 647, F, F + 3 * L + 2);
        // The edges listed for each row repeat the divider positions above; moving a divider means
        // changing the list as well, or a field will cross its line.
        PosicionarCamposDANFE(g, b, L, ValoresDestinatarioDANFE(n), kCamposDestinatarioDANFE,
                              {{r1, {0, 522, 647, 740}},
                               {r2, {0, 410, 574, 647, 740}},
                               {r3, {0, 316, 473, 522, 647, 740}}});
        b.height = g.U(F + 3 * L + 2 + 2);
        bloco(std::move(b));
    }
    // Pickup and delivery places: only with a street.
    const auto local = [&](const QString& cabecalho, const auto& l) {
        // The street decides for the whole block: without it nothing is added and no gap is left,
        // even if other address fields are filled.
        if (l.xLgr.isEmpty())
            return;
        Band b;
        tituloBloco(b, cabecalho);
        b.Add(g.Caixa(0, F, 740, 90));
        b.Add(g.Linha(0, F + 30, 740, F + 30));
        b.Add(g.Linha(0, F + 60, 740, F + 60));
        // These rows have a fixed height of 30 and do not follow L. The field table below uses the
        // same 500 and 620 as its column edges.
        for (double x : {500.0, 620.0})
            g.Divisor(b, x, F, F + 60);
        g.Divisor(b, 620, F + 60, F + 90);
        PosicionarCamposDANFE(
            g, b, 30, ValoresLocalDANFE(l),
            {{"xNome", QStringLiteral("NOME / RAZÃO SOCIAL"), 0, F, 500},
             {"CNPJCPF", QStringLiteral("CNPJ / CPF"), 500, F, 120, HAlign::Center},
             {"IE", QStringLiteral("INSCRIÇÃO ESTADUAL"), 620, F, 120},
             {"endereco", QStringLiteral("ENDEREÇO"), 0, F + 30, 500},
             {"xBairro", QStringLiteral("BAIRRO / DISTRITO"), 500, F + 30, 120},
             {"CEP", QStringLiteral("CEP"), 620, F + 30, 120},
             {"xMun", QStringLiteral("MUNICÍPIO"), 0, F + 60, 500},
             {"UF", QStringLiteral("UF"), 500, F + 60, 120},
             {"fone", QStringLiteral("TELEFONE / FAX"), 620, F + 60, 120}});
        b.height = g.U(F + 92);
        bloco(std::move(b));
    };
    local(QStringLiteral("INFORMAÇÕES DO LOCAL DE RETIRADA"), n.Retirada);
    local(QStringLiteral("INFORMAÇÕES DO LOCAL DE ENTREGA"), n.Entrega);
    // Invoice.
    if (const FaturaDANFE fatura = LerFaturaDANFE(d, n); fatura.visivel) {
        Band b;
        tituloBloco(b, QStringLiteral("FATURA"));
        b.Add(g.Caixa(0, F, 740, L + 1));
        // The grey strip lies one unit inside the frame, so it does not cover the border.
        b.Add(g.Caixa(1, F + 1, 738, 9, kCinzaDANFE));
        CamposFaturaDANFE(g, b, n, fatura.pagamento,
                          {4, F + 1, F + L - 12, 12, 100, 86, {264, 439, 541, 652}});
        b.height = g.U(F + L + 1 + 2);
        bloco(std::move(b));
    }
    // Grids of four to a row (instalments, payments).
    const auto grade = [&](const QString& cabecalho, const QStringList& titulos,
                           const std::vector<double>& lefts, const std::vector<double>& divisores,
                           const std::vector<QStringList>& celulas, double& alturaFrame,
                           double& alturaBanda) {
        // Rounds up to full rows of four: 4 cells give 1 row and 5 give 2.
        const int linhas = static_cast<int>((celulas.size() + 3) / 4);
        // One row needs 27 units and each further one 13, so 5 instalments give a frame of 40 and
        // a band of 57. Both results are written through references into dec.
        alturaFrame = linhas <= 1 ? 27 : 27 + 13.0 * (linhas - 1);
        alturaBanda = alturaFrame + 17;
        Band b;
        tituloBloco(b, cabecalho);
        const double topo = 15;
        b.Add(g.Caixa(0, topo, 740, alturaFrame).Named(cabecalho + "Moldura"));
        b.Add(g.Caixa(1, topo + 1, 738, 9, kCinzaDANFE));
        for (size_t c = 0; c < 4; ++c) {
            double x = lefts[c];
            for (const QString& t : titulos) {
                b.Add(g.Texto(x, topo + 1, 60, 9, t, g.Titulo()));
                // Moves to the next title within a group. The instalment titles step by 68 and
                // then 55, so a group starting at 3 has them at 3, 71 and 126; the two payment
                // titles are 95 apart.
                x += titulos.size() == 3 ? (t == titulos[0] ? 68 : 55) : 95;
            }
        }
        for (double x : divisores)
            g.Divisor(b, x, topo, topo + alturaFrame);
        // Fills row by row: cell 5, the sixth, goes to column 1 of the second row, at y = 26 + 13
        // = 39.
        for (size_t i = 0; i < celulas.size(); ++i) {
            const double x = lefts[i % 4];
            const double y = 26 + 13.0 * static_cast<double>(i / 4);
            const QStringList& s = celulas[i];
            // The number of texts in a cell tells instalments (three) from payments (two), and so
            // sets the column widths.
            if (s.size() == 3) {
                b.Add(g.Texto(x, y, 66, 11, s[0], g.Fonte(9)));
                b.Add(g.Texto(x + 66, y, 53, 11, s[1], g.Fonte(9, false, HAlign::Right)));
                b.Add(g.Texto(x + 121, y, 58, 11, s[2], g.Fonte(9, false, HAlign::Right)));
            } else {
                b.Add(g.Texto(x, y, 95, 11, s[0], g.Fonte(9)));
                b.Add(g.Texto(x + 95, y, 80, 11, s[1], g.Fonte(9, false, HAlign::Right)));
            }
        }
        b.height = g.U(alturaBanda);
        bloco(std::move(b));
    };
    // Needs both an instalment and the option. When the grid is skipped, its heights in dec keep
    // their initial values.
    if (n.Cobr.Dup.Count() > 0 && d.ExibeCampoDuplicata) {
        grade(QStringLiteral("DUPLICATAS"),
              {QStringLiteral("Nº DUPLICATA"), QStringLiteral("VENC."), QStringLiteral("VALOR")},
              {3, 188, 373, 558}, {185, 370, 555}, CelulasDuplicatasDANFE(n, 60), dec.alturaFatura,
              dec.bandaFatura);
    }
    if (d.ExibeCampoDePagamento == TInformacoesDePagamento::eipQuadro && n.pag.Count() > 0) {
        grade(QStringLiteral("PAGAMENTO"), {QStringLiteral("DESCRIÇÃO"), QStringLiteral("VALOR")},
              {5, 192, 377, 562}, {189, 372, 558}, CelulasPagamentosDANFE(n, 16),
              dec.alturaPagamento, dec.bandaPagamento);
    }
    // Tax totals.
    {
        Band b;
        tituloBloco(b, QStringLiteral("CÁLCULO DO IMPOSTO"));
        b.Add(g.Caixa(0, F, 740, 2 * L + 1));
        b.Add(g.Linha(0, F + L, 740, F + L));
        // The layout values are matched by position, so their order must follow the structure's
        // fields. The dividers returned are kept with the other decisions.
        dec.divisoresImposto = CamposImpostoDANFE(
            g, b, d, n, L,
            {0,
             573,
             740,
             F,
             460,
             116,
             573 - 144,
             144,
             {0, 112, 228, 344, 460, 573},
             {QStringLiteral("BASE DE CÁLCULO DO ICMS"), QStringLiteral("VALOR DO ICMS"),
              QStringLiteral("BASE CÁLC. ICMS SUBST."), QStringLiteral("VALOR DO ICMS SUBST."),
              QStringLiteral("VALOR APROX. DOS TRIBUTOS")},
             {QStringLiteral("VALOR DO FRETE"), QStringLiteral("VALOR DO SEGURO"),
              QStringLiteral("DESCONTO"), QStringLiteral("OUTRAS DESP. ACESS."),
              QStringLiteral("VALOR DO IPI")}});
        b.height = g.U(F + 2 * L + 1 + 2);
        bloco(std::move(b));
    }
    // Carrier and volumes.
    {
        const LeiauteTransporteDANFE t = {F,
                                          1,
                                          11,
                                          {0, 316, 424, 501, 581, 614, 740},
                                          {0, 380, 581, 614, 740},
                                          {0, 91, 226, 356, 487, 614, 740},
                                          380,
                                          581,
                                          614,
                                          13,
                                          12,
                                          false,
                                          true};
        dec.volumes = n.Transp.Vol.Count();
        // Worked out before the frame is drawn, since frame, fields and band height all take the
        // same value.
        dec.alturaTransporte = AlturaTransporteDANFE(n, L, t);
        Band b;
        tituloBloco(b, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
        b.Add(g.Caixa(0, F, 740, dec.alturaTransporte).Named("transporteMoldura"));
        CamposTransporteDANFE(g, b, n, L, dec.alturaTransporte, t);
        b.height = g.U(F + dec.alturaTransporte + 2);
        bloco(std::move(b));
    }

    // ---- item grid ----
    const double LC = d.LarguraCodProd;
    // Decided once from the note's total discount. Titles, dividers and cells each test it, and
    // all three must agree or the grid would show a title without its column.
    const bool desconto = d.ManterColunaDesconto(n.Total.ICMSTot.vDesc.ToDouble());
    // Starts from the regular positions (quantity at 359, unit value at 404, total at 455) and
    // returns the ones to use. Titles, dividers and cells below must take the returned values, not
    // these literals.
    const auto [xq, wq, xu, wu, xt, wt, du, dt] =
        DecidirColunasValoresDANFE(dec, {359, 45, 404, 50, 455, 52, 0, 0}, 553, desconto);
    dec.tituloCodigo = TituloCodigoDANFE(LC);
    // The title is chosen for the width left after the code column: with LC = 50 that is 243 - 3 -
    // 54 = 186 units.
    dec.tituloDescricao = TituloDescricaoDANFE(243 - 3 - (LC + 2 + 2));
    const bool simples = n.Emit.CRT == TCRT::crtSimplesNacional || n.Emit.CRT == TCRT::crtMEI;
    // The header band made here is repeated on every page, so banners placed in it repeat with the
    // column titles.
    DataBand itens = GradeItensDANFE();
    Band& ci = itens.header;
    // Running offset that stacks the optional banners above the titles. With both, 30 + 36 = 66:
    // the grid title is at 66, the column titles at 77 and the header is 96 high. With none it is
    // 30.
    double y0 = 0;
    if (!dec.faixa.isEmpty()) {
        ci.Add(
            g.Texto(296, 3, 148, 22, dec.faixa, g.Fonte(16, true, HAlign::Center)).Named("faixa"));
        // Colours the element just added, so nothing may be added between the two statements.
        ci.elements.back().fill = QColor(0x80, 0x80, 0x80);
        y0 += 30;
    }
    if (!dec.contingencia.isEmpty()) {
        Element e = g.Texto(0, y0, 740, 19, dec.contingencia, g.Fonte(16, true, HAlign::Center));
        e.fill = QColor(0x80, 0x80, 0x80);
        ci.Add(e.Named("avisoContingencia"));
        ci.Add(g.Texto(1, y0 + 22, 738, 10, dec.entradaContingencia,
                       g.Fonte(8, false, HAlign::Center)));
        y0 += 36;
    }
    {
        Element t1 =
            g.Texto(0, y0, 740, 10, QStringLiteral("DADOS DO PRODUTO / SERVIÇOS"), g.TituloBloco());
        // Two titles share the same place, and the page number picks the one that prints.
        t1.printWhen = [](const BandContext& c) { return c.Page() == 1; };
        Element t2 =
            g.Texto(0, y0, 740, 10, QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS"),
                    g.TituloBloco());
        t2.printWhen = [](const BandContext& c) { return c.Page() > 1; };
        ci.Add(t1);
        ci.Add(t2);
        const double tt = y0 + 11;
        ci.Add(g.Caixa(0, tt, 740, 19, kCinzaDANFE));
        const auto col = [&](double x, double w, const QString& texto) {
            TextStyle s = g.Titulo(HAlign::Center);
            s.wordWrap = true;
            ci.Add(g.Texto(x, tt + 1, w, 18, texto, s));
            // The first column has no line of its own, because the frame already draws that edge.
            if (x > 0)
                ci.Add(g.Linha(x, tt, x, tt + 19));
        };
        col(0, LC, dec.tituloCodigo);
        col(LC + 2, 243 - LC - 2, dec.tituloDescricao);
        col(243, 39, QStringLiteral("NCM / SH"));
        col(282, 25, simples ? QStringLiteral("CSOSN\n/ CST") : QStringLiteral("CST"));
        col(307, 23, QStringLiteral("CFOP"));
        col(330, 29, QStringLiteral("UNID."));
        col(xq, wq, TituloQuantidadeDANFE(wq));
        col(xu, wu, TituloUnitarioDANFE(wu));
        // At its regular width of 52 the total's title is broken over two lines; from 53 on it
        // stays in one.
        col(xt, wt, wt < 53 ? QStringLiteral("VALOR\nTOTAL") : QStringLiteral("VALOR TOTAL"));
        if (desconto)
            col(508, 46, QStringLiteral("DESCONTO"));
        col(554, 55, QStringLiteral("BASE\nCÁLC. ICMS"));
        col(609, 41, QStringLiteral("VALOR\nI.C.M.S."));
        col(650, 40, QStringLiteral("VALOR\nI.P.I."));
        col(690, 50, QStringLiteral("ALÍQUOTAS\nICMS   IPI"));
        // Set last, when the banners have fixed where the column titles end.
        ci.height = g.U(tt + 19);
    }
    // Values under 13 fall back to 12, so a setting of 0 still gives a readable row; 20 is used as
    // it is.
    const double alturaItem = d.EspacoEntreProdutos >= 13 ? d.EspacoEntreProdutos : 12;
    // The names are matched by position with the values appended below. A new column has to go
    // into both lists at the same place.
    auto dsItens = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("ITENS"),
        QStringList{"COD", "DESC", "NCM", "CST", "CFOP", "UN", "QT", "VUN", "VTOT", "VDESC", "BC",
                    "VICMS", "VIPI", "PICMS", "PIPI", "INFAD", "SOMBRA", "N"});
    const auto dsInfAd = DatasetInfAdDANFE();
    for (int i = 0; i < n.Det.Count(); ++i) {
        const auto& it = n.Det.Items(i);
        const auto& p = it.Prod;
        QString cst;
        // An item with a service code is taxed by ISSQN, so its CST cell stays blank.
        if (it.Imposto.ISSQN.cListServ.isEmpty()) {
            // The goods' origin comes first, followed by the code that ManterCst picks from CSOSN
            // and CST according to the issuer's regime.
            cst = OrigemMercadoriaToStr(it.Imposto.ICMS.orig) +
                  d.ManterCst(n.Emit.CRT, it.Imposto.ICMS.CSOSN, it.Imposto.ICMS.CST);
        }
        const auto [un, qt, vun] = UnidadeDoItem(d, p);
        const QString infAd = InfAdProdSeparada(d, it.infAdProd);
        // The last two values are SOMBRA, which is 1 for the second, fourth and later even rows
        // when alternating colours are on, and N, the item's index.
        dsItens->AppendRow(
            {d.ManterCodigo(p.cEAN, p.cProd), d.ManterXProd(n, i), p.NCM, cst, p.CFOP, un, qt, vun,
             FormatarMoedaDANFE(p.vProd), FormatarMoedaDANFE(p.vDesc),
             FormatarMoedaDANFE(it.Imposto.ICMS.vBC), FormatarMoedaDANFE(it.Imposto.ICMS.vICMS),
             FormatarMoedaDANFE(it.Imposto.IPI.vIPI), FormatarMoedaDANFE(it.Imposto.ICMS.pICMS),
             FormatarMoedaDANFE(it.Imposto.IPI.pIPI), infAd,
             d.AlternaCoresProdutos && (i % 2 == 1) ? 1 : 0, i});
        // Items without such text get no row here, so no empty line appears under them. The index
        // i is the same number stored as N, which identifies the item the text belongs to.
        if (!infAd.isEmpty()) {
            dsInfAd->AppendRow({i, infAd});
        }
    }
    {
        Band& row = itens.detail;
        row.height = g.U(alturaItem);
        Element fundo = Element::Rect(0, 0, g.U(740), g.U(alturaItem), 0, fpCorDestaqueProdutos);
        fundo.printWhen = [](const BandContext& c) { return c.Field("SOMBRA").toInt() == 1; };
        // Added first so that borders and texts lie over the shading.
        row.Add(fundo.ToBandBottom().Named("fundoItem"));
        // The row's borders and dividers reach its bottom however far its texts grow.
        row.Add(g.Caixa(0, 0, 740, alturaItem).ToBandBottom().Named("bordaItem"));
        for (double x : std::vector<double>{LC + 2, 243, 282, 307, 330, xq, xu, xt}) {
            row.Add(g.Linha(x, 0, x, alturaItem).ToBandBottom().Named("divisorItem"));
        }
        if (desconto)
            row.Add(g.Linha(508, 0, 508, alturaItem).ToBandBottom().Named("divisorItem"));
        // The line at 714 parts the two rates, which share one title above the grid.
        for (double x : {554.0, 609.0, 650.0, 690.0, 714.0}) {
            row.Add(g.Linha(x, 0, x, alturaItem).ToBandBottom().Named("divisorItem"));
        }
        TextStyle cel;
        // The cells use a fixed Arial of 8 x 0.75 = 6 points and do not follow the font chosen for
        // the other fields.
        cel.family = QStringLiteral("Arial");
        cel.pointSize = 8 * 0.75;
        // One column of the row: position, width, dataset field, alignment and whether the text
        // may take more lines.
        struct Celula {
            double x, w;
            const char* campo;
            HAlign h;
            bool cresce;
        };
        // The cells that may grow are code, description, unit, quantity and unit value. With LC =
        // 50 the description starts at 54 and is 187 wide, ending at 241, just before the divider
        // at 243.
        std::vector<Celula> celulas = {
            {1, LC - 2, "COD", HAlign::Left, true},
            {LC + 4, 243 - (LC + 2) - 24 + 20, "DESC", HAlign::Left, true},
            {243, 39, "NCM", HAlign::Center, false},
            {282, 25, "CST", HAlign::Center, false},
            {307, 23, "CFOP", HAlign::Center, false},
            {330, 29, "UN", HAlign::Center, true},
            {xq, wq, "QT", HAlign::Right, true},
            {xu, wu, "VUN", HAlign::Right, true},
            {xt, wt, "VTOT", HAlign::Right, false}};
        if (desconto)
            celulas.push_back({508, 45, "VDESC", HAlign::Right, false});
        celulas.insert(celulas.end(), {{554, 54, "BC", HAlign::Right, false},
                                       {609, 40, "VICMS", HAlign::Right, false},
                                       {650, 39, "VIPI", HAlign::Right, false},
                                       {690, 23, "PICMS", HAlign::Right, false},
                                       {714, 25, "PIPI", HAlign::Right, false}});
        for (const Celula& c : celulas) {
            TextStyle s = cel;
            s.hAlign = c.h;
            // The field name in brackets is replaced by the row's value. The text is inset by one
            // unit at top and bottom to keep off the borders.
            Element e = Element::Text(g.U(c.x), g.U(1), g.U(c.w), g.U(alturaItem - 2),
                                      QStringLiteral("[%1]").arg(c.campo), s);
            // A stretched cell makes the row higher, which is why the shading and lines above are
            // tied to the band's bottom.
            if (c.cresce)
                e.Stretch();
            row.Add(e.Named(QString::fromLatin1(c.campo)));
        }
        // The item's additional information on a row of its own below it.
        itens.details.push_back(LinhaInfAdDANFE(g, 740, 655, cel, 0));
    }
    // A note without items has no grid at all, and so neither the banners nor the titles in its
    // header.
    if (n.Det.Count() > 0) {
        r.masters.push_back(std::move(itens));
    }

    // ---- additional data, ISSQN and continuation ----
    const LeiauteDadosAdicionaisDANFE leiauteDados = {740, 136, 3,  8, 458, 120, 468,
                                                      475, 261, 60, 2, 450, 562, 177};
    // Splits the text into what fits on page 1 and what continues. The footer below and the
    // summary after it both depend on this split, so it comes before them.
    const DadosAdicionais adicionais = DecidirDadosAdicionaisDANFE(dec, d, n, leiauteDados);
    Band& rod = r.pageFooter;
    double yr = 0;
    // The ISSQN frame pushes the additional data down by 52 units; without it they start at 0.
    if (dec.issqn) {
        rod.Add(g.Texto(0, 0, 740, 10, QStringLiteral("CÁLCULO DO ISSQN"), g.TituloBloco()));
        rod.Add(g.Caixa(0, F, 740, L + 1));
        CamposISSQNDANFE(g, rod, n, {0, 185, 370, 555, 740}, F, L, F + L + 1);
        yr = 52;
    }
    {
        const double frame = AlturaDadosAdicionaisDANFE(adicionais, leiauteDados);
        rod.Add(g.Texto(0, yr, 740, 10, QStringLiteral("DADOS ADICIONAIS"), g.TituloBloco()));
        rod.Add(g.Caixa(0, yr + 20, 740, frame));
        // The content function returns where it ended, and the stub or the end of the footer
        // carries on from there.
        yr = ConteudoDadosAdicionaisDANFE(g, rod, d, n, dec, adicionais, yr + 20, frame,
                                          leiauteDados);
    }
    // At the foot of the page the order is reversed: the cut line comes first, then the stub. yr
    // is still in layout units, so each shift goes through g.U, unlike the one for the title.
    if (canhotoRodape) {
        for (Element e : corte.elements) {
            e.rect.translate(0, g.U(yr));
            rod.Add(std::move(e));
        }
        yr += 16;
        for (Element e : canhoto.elements) {
            e.rect.translate(0, g.U(yr));
            rod.Add(std::move(e));
        }
        yr += 57;
    }
    rod.height = g.U(yr);
    // The whole footer belongs to page 1; later pages show the remaining text in the summary
    // instead.
    rod.printWhen = pagina1;
    if (const QString& continuacao = adicionais.continuacao; !continuacao.isEmpty()) {
        Band& s = r.summary;
        // The rest of the text normally opens a new page; the option lets it follow directly after
        // the items.
        s.startNewPage = !d.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina;
        s.Add(g.Linha(0, 10, 740, 10));
        s.Add(g.Texto(8, 12, 600, 9, QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"),
                      g.Titulo()));
        // LiteralText keeps square brackets typed in the note from being read as field names. The
        // memo style is the one the split was decided with, and the element stretches to the
        // length of the text.
        s.Add(Element::Text(g.U(8), g.U(24), g.U(673), g.U(12), LiteralText(continuacao),
                            adicionais.memo)
                  .Stretch()
                  .Named("continuacao"));
        s.height = g.U(40);
    }

    // ---- watermark ----
    if (!d.MarcadAgua.isEmpty() && QFileInfo(d.MarcadAgua).isFile()) {
        const QImage marca(d.MarcadAgua);
        // A file that exists but cannot be read as an image is passed over, and the note prints
        // without a watermark.
        if (!marca.isNull()) {
            // Centred across the 740 units: (740 - 327) / 2 = 206.5. The picture sits at 670 on
            // page 1 and at 300 on later pages.
            Element m =
                Element::Picture(g.U((740 - 327) / 2.0), g.U(670), g.U(327), g.U(234), marca);
            r.background.Add(m.Named("marcaDagua"));
            Element m2 =
                Element::Picture(g.U((740 - 327) / 2.0), g.U(300), g.U(327), g.U(234), marca);
            r.background.Add(m2.Named("marcaDagua"));
            // The indexes follow the order of the two Add calls above, so nothing may be put into
            // the background before them.
            r.background.elements[0].printWhen = pagina1;
            r.background.elements[1].printWhen = [](const BandContext& c) { return c.Page() > 1; };
        }
    }

    // Each dataset is found by the name its bands use, so all three are passed even when one has
    // no rows.
    return PrepararLayout({um, dsItens, dsInfAd});
}

}  // namespace dfe::nfe
