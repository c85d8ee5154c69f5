/*
 * Builds the simplified DANFE as one narrow endless page. The helpers in the simplificado
 * namespace turn the note and the settings into finished strings; Preparar places these in bands,
 * from the key in the title band down to the additional information, and hands the datasets to
 * PrepararLayout at the end. Blocks are added in printing order, and the choices made on the way
 * are kept in decisoes_. The Etiqueta setting gives a shorter label, without items, totals,
 * invoice or duplicates but with the note's total value.
 */
#include "dfe/nfe/danfe/core/danfe_simplificado.h"

#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/danfe/core/danfe_relatorio.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/report/report_engine.h"

namespace dfe::nfe {

using simplificado::Fonte;

namespace simplificado {

// Each optional part brings its own leading comma, so a part left out leaves no stray separator. A
// number of "0" counts as no number: "Rua A", "0", no complement, "Centro", "Bauru" and "SP" give
// "Rua A, Centro, Bauru/ SP".
QString LinhaEndereco(const QString& xLgr, const QString& nro, const QString& xCpl,
                      const QString& xBairro, const QString& xMun, const QString& UF) {
    QString s = xLgr;
    if (nro != QStringLiteral("0")) {
        s += QStringLiteral(", ") + nro;
    }
    if (!xCpl.isEmpty()) {
        s += QStringLiteral(", ") + xCpl;
    }
    if (!xBairro.isEmpty()) {
        s += QStringLiteral(", ") + xBairro;
    }
    return s + QStringLiteral(", ") + xMun + QStringLiteral("/ ") + UF;
}

// The tests run in rising priority, and the last one that holds overwrites s: a homologation note
// with cStat 101 reads "NF-e CANCELADA", while one with an authorised status keeps the
// homologation text. An empty result means that there is nothing to announce, and Preparar then
// leaves the line out.
QString LinhaStatus(const TFxNFeDANFeRL& d, const TNFe& n) {
    QString s;
    if (n.Ide.tpAmb == TFxTipoAmbiente::taHomologacao) {
        s = QStringLiteral("HOMOLOGAÇÂO - SEM VALOR FISCAL");
    }
    // toInt gives 0 for an empty or non-numeric status, so a note without an answer skips the
    // whole group of status tests.
    const int cStat = n.procNFe.cStat.toInt();
    if (cStat > 0) {
        if (d.Cancelada || cStat == 101 || cStat == 151 || cStat == 155) {
            s = QStringLiteral("NF-e CANCELADA");
        } else if (cStat == 110) {
            s = QStringLiteral("NF-e DENEGADA");
        } else if (!CStatAutorizado(cStat)) {
            // Any other status that is not an authorised one shows the reason text that came with
            // the answer.
            s = n.procNFe.xMotivo;
        }
    }
    if (n.Ide.tpEmis == TFxTipoEmissao::teContingencia || n.Ide.tpEmis == TFxTipoEmissao::teFSDA) {
        s = QStringLiteral("DANFE em Contingencia - impresso em decorrencia de problemas tecnicos");
    }
    return s;
}

// Returns one string per barcode to draw. A key made of digits goes whole into one symbol; a key
// with any other character is cut into characters 1 to 22 and 23 to 44, so each symbol carries
// half of it at the same printed width. An empty key also takes the second way and gives two empty
// strings.
QStringList BarrasChave(const QString& chave) {
    bool digitos = !chave.isEmpty();
    for (QChar c : chave) {
        digitos = digitos && c.isDigit();
    }
    if (digitos) {
        return {chave};
    }
    return {chave.left(22), chave.mid(22, 22)};
}

// Only normal and SCAN emission look at the status. Other emission types, and statuses that match
// no case, fall through to the general label at the end, which carries a colon.
QString DescricaoProtocolo(const TNFe& n) {
    if (n.Ide.tpEmis == TFxTipoEmissao::teNormal || n.Ide.tpEmis == TFxTipoEmissao::teSCAN) {
        const int cStat = n.procNFe.cStat.toInt();
        if (CStatAutorizado(cStat)) {
            return QStringLiteral("Protocolo de Autorização");
        }
        if (cStat == 101 || cStat == 151 || cStat == 155) {
            return QStringLiteral("Protocolo de Homologação de Cancelamento");
        }
        if (cStat == 110) {
            return QStringLiteral("Protocolo de Denegação de Uso");
        }
    }
    return QStringLiteral("Protocolo de Autorização:");
}

// A protocol given in the settings wins over the note's own. Otherwise the receipt time follows
// the number after a blank, and the blank is added only when there is a time, so a number alone
// has no trailing space.
QString TextoProtocolo(const TFxNFeDANFeRL& d, const TNFe& n) {
    if (!d.Protocolo.isEmpty()) {
        return d.Protocolo;
    }
    const QString recebimento = DataHoraDANFE(n.procNFe.dhRecbto);
    return n.procNFe.nProt + (recebimento.isEmpty() ? QString() : QLatin1Char(' ') + recebimento);
}

// Tests the same two emission types as LinhaStatus, so that this heading and the contingency
// status appear together; change both in step.
QString TipoEmissao(const TNFe& n) {
    return n.Ide.tpEmis == TFxTipoEmissao::teContingencia || n.Ide.tpEmis == TFxTipoEmissao::teFSDA
               ? QStringLiteral("CONTINGENCIA FS-DA")
               : QStringLiteral("EMISSÃO NORMAL");
}

// Three lines parted by CR LF: name, address, registrations. Preparar measures this very string to
// size the title band, so added lines need no change of height there.
QString TextoEmitente(const TFxNFeDANFeRL& d, const TNFe& n) {
    const auto& ee = n.Emit.EnderEmit;
    return d.ManterNomeImpresso(n.Emit.xNome, n.Emit.xFant) + QStringLiteral("\r\n") +
           LinhaEndereco(ee.xLgr, ee.nro, ee.xCpl, ee.xBairro, ee.xMun, ee.UF) +
           QStringLiteral("\r\nCNPJ: ") + FormatarCNPJouCPFDANFE(n.Emit.CNPJCPF) +
           QStringLiteral(" IE: ") + n.Emit.IE;
}

// Same three-line form as the issuer's text, but its box is allowed to grow instead of being
// measured.
QString TextoDestinatario(const TNFe& n) {
    const auto& ed = n.Dest.EnderDest;
    return n.Dest.xNome + QStringLiteral("\r\n") +
           LinhaEndereco(ed.xLgr, ed.nro, ed.xCpl, ed.xBairro, ed.xMun, ed.UF) +
           QStringLiteral("\r\nCPF/CNPJ: ") + FormatarCNPJouCPFDANFE(n.Dest.CNPJCPF) +
           QStringLiteral(" IE: ") + n.Dest.IE;
}

// Coordinates are in layout units and are scaled here, so callers must not scale them first.
// LiteralText marks t as plain text, as opposed to the dataset fields in brackets, which Preparar
// adds through Element::Text. With cresce the height h is only the starting height.
void Texto(Band& b, double escala, double x, double y, double w, double h, const QString& t,
           const TextStyle& s, bool cresce, const QString& nome) {
    const auto U = [escala](double u) { return Mm(u * escala); };
    Element e = Element::Text(U(x), U(y), U(w), U(h), LiteralText(t), s).Named(nome);
    if (cresce)
        e.Stretch();
    b.Add(std::move(e));
}

// Size is in points and does not follow the layout's scale. Word wrap is on in every style made
// here, which both the measured texts and the stretching ones depend on.
platform::report::TextStyle Fonte(double pontos, bool negrito, platform::report::HAlign h,
                                  const QString& familia) {
    platform::report::TextStyle s;
    s.family = familia;
    s.pointSize = pontos;
    s.bold = negrito;
    s.hAlign = h;
    s.wordWrap = true;
    return s;
}

}  // namespace simplificado

platform::report::PreparedReport TfrlDANFeRLSimplificado::Preparar() {
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    // Starts from fresh decisions, so a second run keeps nothing from the first, such as the
    // status or the number of duplicates.
    Decisoes& dec = (decisoes_ = Decisoes{});
    const QString numero = d.NumeroDocumentoImpresso(n.Ide.nNF);
    dec.titulo = QStringLiteral("NF-e: ") + numero;
    platform::report::ReportDefinition& r = NovoLayout(90, 500, dec.titulo);
    // The paper is a continuous roll, so the height of 500 given above is not meant as a place to
    // break the page.
    r.page.endless = true;
    // Printable width in layout units. The scale is divided out because the unit conversion
    // multiplies by it again: with 200 units between the margins and a scale of 0.5, W is 400, and
    // scaling brings it back to 200.
    const double W = Unidades(r.page.width - r.page.marginLeft - r.page.marginRight) / fpEscala;
    const bool etiqueta = d.Etiqueta;
    const auto texto = [&](Band& b, double x, double y, double w, double h, const QString& t,
                           const TextStyle& s, bool cresce = false, const QString& nome = {}) {
        simplificado::Texto(b, fpEscala, x, y, w, h, t, s, cresce, nome);
    };
    auto um = DatasetBlocosDANFE();
    const auto bloco = [&](Band b) { AcrescentarBlocoDANFE(r, std::move(b)); };

    // Key (page 1).
    {
        Band& b = r.title;
        dec.cabecalho = etiqueta ? QStringLiteral("DANFE Simplificado - Etiqueta")
                                 : QStringLiteral("DANFE Simplificado da NF-e");
        texto(b, 0, 0, W, 16, dec.cabecalho, Fonte(10, true, HAlign::Center), false,
              QStringLiteral("cabecalho"));
        texto(b, 0, 18, W, 10, QStringLiteral("CHAVE DE ACESSO"), Fonte(6, false, HAlign::Center));
        const QString chave = util::ExtrairChaveDoId(n.infNFe.ID);
        texto(b, 0, 29, W, 12, util::FormatarChaveAcesso(chave), Fonte(7, true, HAlign::Center));
        dec.barras = simplificado::BarrasChave(chave);
        // Barcodes are 40 high with a gap of 3. One leaves y at 86, two leave it at 129, so
        // everything below follows the number of symbols instead of having a fixed place.
        double y = 43;
        for (const QString& barras : dec.barras) {
            b.Add(CodigoBarrasChave(U(2), U(y), U(W - 4), U(40), barras)
                      .Named(QStringLiteral("codigoBarras")));
            y += 43;
        }
        y += 1;  // 4 below the last barcode
        dec.descricaoProtocolo = simplificado::DescricaoProtocolo(n);
        dec.protocolo = simplificado::TextoProtocolo(d, n);
        texto(b, 0, y, W, 11, dec.descricaoProtocolo, Fonte(7, true, HAlign::Center));
        texto(b, 0, y + 13, W, 11, dec.protocolo, Fonte(7, false, HAlign::Center), false,
              QStringLiteral("protocolo"));
        // The issuer under it, on the first page too.
        y += 28;
        TRLImage logo;
        const bool temLogo = TDFeReportFortes::CarregarLogo(logo, d.Logo);
        double yTexto = y;
        // The usual logo is 100 by 60 and centred; with W at 288 its left is 94. The expanded one
        // starts from 284 by 108, and AjustarLogo may change that, so the text's place is worked
        // out only afterwards.
        if (temLogo) {
            logo.Top = 3;
            logo.Left = (W - 100) / 2;
            logo.Width = 100;
            logo.Height = 60;
            if (d.ExpandeLogoMarca) {
                logo.Top = 13;
                logo.Left = 2;
                logo.Height = 108;
                logo.Width = 284;
                TDFeReportFortes::AjustarLogo(logo, d.ExpandeLogoMarcaConfig());
            }
            Element img = Element::Picture(U(logo.Left), U(y + logo.Top), U(logo.Width),
                                           U(logo.Height), logo.Picture);
            // The picture is distorted to fill its box only when Stretch is set and Scaled is not.
            img.keepAspect = logo.Scaled || !logo.Stretch;
            b.Add(img.Named(QStringLiteral("logo")));
            // logo.Top counts from y, so the usual logo puts the text at y + 3 + 60 + 3 = y + 66.
            yTexto = y + logo.Top + logo.Height + 3;
        }
        // The text is measured before it is placed, since this box does not stretch and the band
        // height is derived from it.
        const QString emitente = simplificado::TextoEmitente(d, n);
        const double hTexto =
            Unidades(platform::report::MeasureTextHeight(Fonte(7), Mm(W), emitente)) + 2;
        texto(b, 0, yTexto, W, hTexto, emitente, Fonte(7, false, HAlign::Center), false,
              QStringLiteral("emitente"));
        // Without a logo the issuer part keeps at least 80 units: with y at 115 and a text of 40,
        // the larger of 155 and 195 is taken and the band becomes 197 high. With a logo the end of
        // the text decides.
        b.height = U(std::max(yTexto + hTexto, y + (temLogo ? 0 : 80)) + 2);
    }
    // General data.
    {
        Band b;
        b.Add(Element::Line(0, 0, U(W), 0));
        dec.tipoEmissao = simplificado::TipoEmissao(n);
        texto(b, 0, 2, W, 11, dec.tipoEmissao, Fonte(8, true, HAlign::Center));
        // The legend ends at W - 30, which leaves 6 units before the box with the digit.
        texto(b, 0, 15, W - 30, 11, QStringLiteral("0 - ENTRADA / 1 - SAÍDA"),
              Fonte(7, false, HAlign::Right));
        b.Add(Element::Rect(U(W - 24), U(14), U(16), U(13)));
        texto(b, W - 24, 15, 16, 11, TipoNFeToStr(n.Ide.tpNF), Fonte(8, true, HAlign::Center));
        // The series is padded to three digits, so 1 prints as 001.
        texto(b, 0, 29, W, 11,
              QStringLiteral("Número: ") + numero + QStringLiteral(" - Série: ") +
                  QString::number(n.Ide.serie).rightJustified(3, '0'),
              Fonte(7, true, HAlign::Center), false, QStringLiteral("numero"));
        texto(b, 0, 41, W, 11,
              QStringLiteral("Emissão: ") +
                  DataHoraDANFE(platform::base::TDateTimeToDateTime(n.Ide.dEmi)),
              Fonte(7, false, HAlign::Center));
        b.height = U(54);
        bloco(std::move(b));
    }
    // Recipient.
    {
        Band b;
        b.Add(Element::Line(0, 0, U(W), 0));
        texto(b, 0, 2, W, 11, QStringLiteral("DESTINATÁRIO"), Fonte(8, true, HAlign::Center));
        dec.status = simplificado::LinhaStatus(d, n);
        double y = 14;
        // y moves down only when there is a status; otherwise the recipient closes up under its
        // heading.
        if (!dec.status.isEmpty()) {
            const double h =
                Unidades(platform::report::MeasureTextHeight(Fonte(8, true), Mm(W), dec.status)) +
                2;
            texto(b, 0, y, W, h, dec.status, Fonte(8, true, HAlign::Center), false,
                  QStringLiteral("status"));
            y += h;
        }
        // The designed height of 12 suits a single line, so the three lines of this text rely on
        // the stretching. The band height below is likewise a starting value.
        texto(b, 0, y, W, 12, simplificado::TextoDestinatario(n), Fonte(7, false, HAlign::Center),
              true, QStringLiteral("destinatario"));
        b.height = U(y + 14);
        bloco(std::move(b));
    }
    // Items.
    const bool simples = n.Emit.CRT == TCRT::crtSimplesNacional || n.Emit.CRT == TCRT::crtMEI;
    // Width of the code column, taken from the settings. The description starts at 24 + LC + 2 and
    // is W - LC - 26 wide, so it ends at W whatever LC is, and a wider code column narrows it.
    const double LC = d.LarguraCodProd;
    dec.itens = !etiqueta && n.Det.Count() > 0;
    // Both datasets exist even when no items are printed, because PrepararLayout receives them in
    // any case; they then stay empty and no band refers to them.
    auto dsItens = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("ITENS"), QStringList{"N", "ITEM", "COD", "DESC"});
    auto dsValores = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("VALORES"), QStringList{"N", "CFOP", "CST", "QT", "UN", "VUN", "VTOT"});
    if (dec.itens) {
        Band h;
        h.Add(Element::Line(0, 0, U(W), 0));
        const TextStyle t = Fonte(6, true);
        texto(h, 0, 1, 22, 9, QStringLiteral("Item"), t);
        texto(h, 24, 1, LC, 9, QStringLiteral("Codigo"), t);
        texto(h, 24 + LC + 2, 1, W - LC - 26, 9, QStringLiteral("Descrição do Produto"), t);
        // Left edges on a design 288 units wide, brought to the real width by x * W / 288: 72
        // becomes 36 if W is 144. The value cells further down repeat these positions, so change
        // both lists together.
        const std::vector<std::pair<double, QString>> cols = {
            {0, QStringLiteral("Cfop")},
            {30, simples ? QStringLiteral("Csosn/Cst") : QStringLiteral("Cst")},
            {72, QStringLiteral("Qtd")},
            {120, QStringLiteral("Und")},
            {150, QStringLiteral("V.Unit. (R$)")},
            {215, QStringLiteral("V.Item (R$)")}};
        for (const auto& [x, titulo] : cols) {
            texto(h, x * W / 288, 11, 66, 9, titulo, t);
        }
        h.height = U(22);
        bloco(std::move(h));
        for (int i = 0; i < n.Det.Count(); ++i) {
            const auto& it = n.Det.Items(i);
            const auto& p = it.Prod;
            QString desc = p.xProd;
            const QString inf = d.ManterinfAdProd(n, i);
            if (!inf.isEmpty()) {
                // The item's additional information goes into the same field, after a blank line,
                // and so grows with the description.
                desc += QStringLiteral("\r\n\r\n InfAd: ") + inf;
            }
            // The origin digit comes before the tax code: origin 0 gives "000" with CST 00 and
            // "0102" with CSOSN 102. The choice matches the column title picked above.
            const QString cst = OrigemMercadoriaToStr(it.Imposto.ICMS.orig) +
                                (simples ? CSOSNIcmsToStr(it.Imposto.ICMS.CSOSN)
                                         : CSTIcmsToStr(it.Imposto.ICMS.CST));
            // N is the index from 0 that links the two datasets, while the printed item number
            // counts from 1: the first item has N 0 and ITEM "001".
            dsItens->AppendRow({i, QString::number(i + 1).rightJustified(3, '0'),
                                d.ManterCodigo(p.cEAN, p.cProd), desc});
            dsValores->AppendRow({i, p.CFOP, cst, d.FormatarQuantidade(p.qCom.ToDouble(), true),
                                  p.uCom, d.FormatarValorUnitario(p.vUnCom),
                                  FormatarMoedaDANFE(p.vProd)});
        }
        DataBand itens;
        itens.dataset = QStringLiteral("ITENS");
        Band& l1 = itens.detail;
        l1.height = U(11);
        const TextStyle c = Fonte(6);
        l1.Add(Element::Text(0, 0, U(22), U(10), QStringLiteral("[ITEM]"), c).Named("ITEM"));
        l1.Add(Element::Text(U(24), 0, U(LC), U(10), QStringLiteral("[COD]"), c)
                   .Stretch()
                   .Named("COD"));
        l1.Add(Element::Text(U(24 + LC + 2), 0, U(W - LC - 26), U(10), QStringLiteral("[DESC]"), c)
                   .Stretch()
                   .Named("DESC"));
        // The second line of each item is a detail band joined on N. As each item adds one row
        // with its own N to both datasets, every description is followed by exactly one line of
        // values.
        DataBand valores;
        valores.dataset = QStringLiteral("VALORES");
        valores.masterField = QStringLiteral("N");
        valores.detailField = QStringLiteral("N");
        Band& l2 = valores.detail;
        l2.height = U(12);
        // Left edge, width and alignment per field on the same design of 288 units; the last cell
        // ends at 285. Each name must be a column of VALORES, because it also becomes the
        // bracketed field.
        const std::vector<std::tuple<double, double, const char*, HAlign>> cels = {
            {0, 28, "CFOP", HAlign::Left},   {30, 40, "CST", HAlign::Left},
            {72, 46, "QT", HAlign::Right},   {120, 28, "UN", HAlign::Left},
            {150, 62, "VUN", HAlign::Right}, {215, 70, "VTOT", HAlign::Right}};
        for (const auto& [x, w, campo, a] : cels) {
            TextStyle s = c;
            s.hAlign = a;
            l2.Add(Element::Text(U(x * W / 288), 0, U(w * W / 288), U(10),
                                 QStringLiteral("[%1]").arg(campo), s)
                       .Named(QString::fromLatin1(campo)));
        }
        l2.Add(Element::Line(0, U(11), U(W), U(11)));
        // l1 and l2 refer to bands inside itens and valores, so the moves come after the last use
        // of these references.
        itens.details.push_back(std::move(valores));
        r.masters.push_back(std::move(itens));
    }
    const auto& tot = n.Total.ICMSTot;
    // Totals.
    if (!etiqueta) {
        Band b;
        const TextStyle rot = Fonte(7), val = Fonte(7, true, HAlign::Right);
        const std::vector<std::pair<QString, QString>> linhas = {
            {QStringLiteral("Qtde Total de Itens"), QString::number(n.Det.Count())},
            {QStringLiteral("Desconto"), FormatarMoedaDANFE(tot.vDesc)},
            {QStringLiteral("Valor Total"), FormatarMoedaDANFE(tot.vNF)}};
        // Three rows of 12 from 2 leave y at 38 and give a band of 40; a further row in the list
        // makes it grow by itself.
        double y = 2;
        for (const auto& [l, v] : linhas) {
            texto(b, 0, y, W / 2, 11, l, rot);
            texto(b, W / 2, y, W / 2, 11, v, val);
            y += 12;
        }
        b.height = U(y + 2);
        bloco(std::move(b));
    }
    // Invoice.
    {
        const bool comFatura = !n.Cobr.Fat.nFat.isEmpty();
        const FaturaDANFE fatura = LerFaturaDANFE(d, n, QStringLiteral("Fatura"));
        // The payment text is recorded even when the box is not shown.
        dec.pagamento = fatura.pagamento;
        // LerFaturaDANFE decides on visibility, and a label hides the box regardless.
        const bool visivel = fatura.visivel && !etiqueta;
        dec.fatura = visivel;
        if (visivel) {
            Band b;
            const QString arial = QStringLiteral("Arial");
            const TextStyle t = Fonte(5, true, HAlign::Left, arial),
                            v = Fonte(6, false, HAlign::Left, arial);
            texto(b, 0, 1, W, 9, QStringLiteral("FATURA"), Fonte(6, true, HAlign::Center, arial));
            const double cw = W / 5;
            const QStringList titulos = {
                QStringLiteral("PAGAMENTO"), comFatura ? QStringLiteral("NÚMERO") : QString(),
                comFatura ? QStringLiteral("Valor") : QString(), QStringLiteral("Desconto"),
                comFatura ? QStringLiteral("Valor Liquido") : QString()};
            // Runs parallel to titulos: the loop below reads five entries of each by index.
            // Without an invoice number only the payment column has a value.
            const QStringList valores = {
                dec.pagamento, comFatura ? n.Cobr.Fat.nFat : QString(),
                comFatura ? FormatarMoedaDANFE(n.Cobr.Fat.vOrig) : QString(),
                comFatura ? FormatarMoedaDANFE(n.Cobr.Fat.vDesc) : QString(),
                comFatura ? FormatarMoedaDANFE(n.Cobr.Fat.vLiq) : QString()};
            for (int i = 0; i < 5; ++i) {
                texto(b, i * cw, 11, cw, 9, titulos[i], t);
                texto(b, i * cw, 21, cw, 20, valores[i], v, false,
                      QStringLiteral("fatura%1").arg(i));
            }
            b.height = U(44);
            bloco(std::move(b));
        }
    }
    // Duplicates, up to 15.
    if (n.Cobr.Dup.Count() > 0 && !etiqueta && d.ExibeCampoDuplicata) {
        Band b;
        const QString arial = QStringLiteral("Arial");
        texto(b, 0, 1, W, 9, QStringLiteral("DUPLICATAS"), Fonte(6, true, HAlign::Center, arial));
        const TextStyle t = Fonte(5, true, HAlign::Left, arial);
        texto(b, 0, 12, W / 3, 9, QStringLiteral("Nº DUPLICATA"), t);
        texto(b, W / 3, 12, W / 3, 9, QStringLiteral("VENC."), t);
        texto(b, 2 * W / 3, 12, W / 3, 9, QStringLiteral("VALOR"),
              Fonte(5, true, HAlign::Right, arial));
        // The limit holds for the rows drawn and for the band height, which both use this count.
        dec.duplicatas = std::min(n.Cobr.Dup.Count(), 15);
        for (int i = 0; i < dec.duplicatas; ++i) {
            const auto& dup = n.Cobr.Dup.Items(i);
            const double y = 24 + 12.0 * i;
            const TextStyle v = Fonte(6, false, HAlign::Left, arial);
            texto(b, 0, y, W / 3, 11, dup.nDup, v, false, QStringLiteral("duplicata"));
            texto(b, W / 3, y, W / 3, 11, DataDANFE(dup.dVenc), v);
            texto(b, 2 * W / 3, y, W / 3, 11, FormatarMoedaDANFE(dup.vDup),
                  Fonte(6, false, HAlign::Right, arial));
        }
        // The second term is the space the rows need and decides for a single duplicate, 38
        // against 28. From two on the first is larger: 56 against 50, and 420 against 206 at the
        // limit of 15.
        b.height = U(std::max(28.0 * dec.duplicatas, 24 + 12.0 * dec.duplicatas + 2));
        bloco(std::move(b));
    }
    // Approximate taxes.
    if (!etiqueta) {
        dec.tributos = true;
        Band b;
        // The test avoids a division by zero on a note without value, which then shows 0. Taxes of
        // 30 on a note of 200 give 15.
        const double percentual =
            tot.vNF > Currency() ? tot.vTotTrib.ToDouble() / tot.vNF.ToDouble() * 100 : 0;
        texto(b, 0, 2, W, 11,
              QStringLiteral("Valor aprox. dos tributos: ") + FormatarMoedaDANFE(tot.vTotTrib) +
                  QStringLiteral("(") + FormatarMoedaDANFE(percentual) +
                  QStringLiteral("%)(Fonte: IBPT)"),
              Fonte(6, false, HAlign::Center), false, QStringLiteral("tributos"));
        b.height = U(15);
        bloco(std::move(b));
    } else {
        // On a label the note's total takes the place of the tax line, the title in the first 60
        // percent of the width and the value in the rest.
        Band b;
        texto(b, 0, 2, W * 0.6, 12, QStringLiteral("VALOR TOTAL DA NOTA FISCAL:"), Fonte(8, true));
        texto(b, W * 0.6, 2, W * 0.4, 12, FormatarMoedaDANFE(tot.vNF),
              Fonte(8, true, HAlign::Right), false, QStringLiteral("totalEtiqueta"));
        b.height = U(16);
        bloco(std::move(b));
    }
    // Additional information.
    {
        Band b;
        b.Add(Element::Line(0, 0, U(W), 0));
        texto(b, 0, 2, W, 10, QStringLiteral("Informações Adicionais:"), Fonte(7, true));
        QString inf = n.InfAdic.infCpl.trimmed();
        const QString q = d.CaractereQuebraDeLinha();
        // An empty search text would make replace insert a line break around every character, so
        // the replacement runs only when a break mark is set.
        if (!q.isEmpty()) {
            inf.replace(q, QStringLiteral("\r\n"));
        }
        // The text grows with its content except on a label, where it keeps the fixed height of
        // 10.
        texto(b, 0, 13, W, 10, inf, Fonte(6), !etiqueta, QStringLiteral("informacoes"));
        b.height = U(25);
        bloco(std::move(b));
    }
    r.pageFooter.height = U(3);
    r.pageFooter.Add(Element::Line(0, U(1), U(W), U(1)));
    // The list has to contain every dataset that a band names: ITENS and VALORES for the items,
    // and um for the single blocks.
    return PrepararLayout({um, dsItens, dsValores});
}

}  // namespace dfe::nfe
