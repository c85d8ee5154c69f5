/*
 * Describes the printed delivery order, on A4 and on roll paper, and the landscape list of
 * deliveries, and fills them with data. The layout methods only place texts and bracketed field
 * names; the data arrives separately, in datasets whose names and fields must match those brackets
 * exactly. For a delivery order, Carregar reads the data and Montar joins it to a layout, adding
 * computed fields such as the formatted document. The list works the same way from rows that its
 * caller has already queried. Renaming a dataset or field therefore means changing both the layout
 * and the code that fills it.
 */
#include "sales/deliveries/ui/relatorios_ordem_entrega.h"

#include "framework/startup/core/config_ini.h"
#include "platform/report/display_format.h"

namespace sales {

using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::ReportDefinition;
using platform::report::TextStyle;

namespace {

// Applied to the company's CNPJ only; the customer's document reaches the layout already
// formatted, by MascararDocumentoOrdem.
const QString kMascaraCNPJ = QStringLiteral("99\\.999\\.999\\/9999\\-99;0;_");
const QString kMascaraFone = platform::report::kMascaraFoneImpressao;
// In this format mm is the month and nn the minutes, unlike Qt's own date formats, so the two
// notations cannot be exchanged.
const QString kMomento = QStringLiteral("dd/mm/yyyy hh:nn:ss");
// The blanks between the parentheses are room for a mark made by hand on paper.
const QString kCaixas = QStringLiteral("Sim(     )  Não(     )");

// Rotulo and Campo also build on this. Positions are in the units of the page size, where the
// list's 297 by 210 is A4 landscape in millimetres.
Element Texto(double x, double y, double w, double h, const QString& t, double pontos = 8,
              bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return Element::Text(x, y, w, h, t, s);
}

// Takes the text as UTF-8 because the labels have accents, and fixes the height at 5, the usual
// step between rows in these layouts.
Element Rotulo(double x, double y, double w, const char* t, double pontos = 8) {
    return Texto(x, y, w, 5, QString::fromUtf8(t), pontos, true);
}

// Wraps the name in brackets, so "DBRptOrdem.STATUS" becomes "[DBRptOrdem.STATUS]". Fields of a
// data band are given without the dataset, which the band itself names.
Element Campo(double x, double y, double w, const char* campo, double pontos = 8) {
    return Texto(x, y, w, 5, QStringLiteral("[%1]").arg(QLatin1String(campo)), pontos);
}

// The document lines: type, number, the boxes (open orders only) and room for a note.
DataBand Documentos(double w, bool bobina) {
    DataBand b;
    b.dataset = QStringLiteral("DBRptOrdemItens");
    b.header.height = 6;
    // These are the left edges of the columns, and each width is the distance to the next edge. On
    // A4, with w = 190, the widths are 50, 30, 40 and 70; on the roll, with w = 80, they are 30,
    // 18 and 32, and the notes column starts at 80, which leaves it no width.
    const double xNumero = bobina ? 30 : 50;
    const double xEntregue = bobina ? 48 : 80;
    const double xObs = bobina ? 80 : 120;
    b.header.Add(Rotulo(0, 0, xNumero, "Tipo Documento"));
    b.header.Add(Rotulo(xNumero, 0, xEntregue - xNumero, "Número"));
    // A field instead of a fixed label, because Montar leaves this heading empty when the order is
    // not open.
    b.header.Add(Campo(xEntregue, 0, xObs - xEntregue, "DBRptOrdem.TituloEntregue").Bold());
    b.header.Add(Rotulo(xObs, 0, w - xObs, "Observações"));
    b.header.Add(Element::Line(0, 5.5, w, 5.5, 0.2));
    b.detail.height = 7;
    b.detail.Add(Campo(0, 1, xNumero, "TIPO"));
    b.detail.Add(Campo(xNumero, 1, xEntregue - xNumero, "NUMERO"));
    b.detail.Add(Campo(xEntregue, 1, xObs - xEntregue, "CaixasEntregue"));
    // A rule to write the note on, near the bottom of the 7-high row.
    b.detail.Add(Element::Line(xObs, 6, w, 6, 0.2));
    // Keeps the section in the print when the order has no documents.
    b.printIfEmpty = true;
    return b;
}

// Works on its own copy, so the loaded row stays unchanged. Values are matched to fields by
// position: the extras must come in the order in which their names were appended to the dataset's
// field list.
QVector<QVariant> ComCampos(QVector<QVariant> linha, const QVector<QVariant>& extras) {
    for (const QVariant& v : extras)
        linha << v;
    return linha;
}

}  // namespace

// Returns just the printer that goes with the chosen layout. With TERMICA set for the roll, LASER
// for A4 and the roll flag off, the result is LASER. The settings are read on each call, so a
// change counts from the next one.
TConfiguracaoImpressaoOrdem LerConfiguracaoImpressaoOrdem(TOrigemEntrega Origem) {
    framework::TConfigINI& ini = framework::ConfigINI();
    TConfiguracaoImpressaoOrdem c;
    if (Origem == TOrigemEntrega::oePedido) {
        c.Bobina = ini.Pedido().EmitirOrdemDeEntregaEmBobina();
        c.Impressora = c.Bobina ? ini.Pedido().OrdemDeEntregaImpressoraParaBobina()
                                : ini.Pedido().OrdemDeEntregaImpressoraParaA4();
    } else {
        c.Bobina = ini.Condicional().EmitirOrdemDeEntregaEmBobina();
        c.Impressora = c.Bobina ? ini.Condicional().OrdemDeEntregaImpressoraParaBobina()
                                : ini.Condicional().OrdemDeEntregaImpressoraParaA4();
    }
    return c;
}

TdmModelosOrdemEntrega::TdmModelosOrdemEntrega(TOrigemEntrega Origem, const QString& Definicao)
    : origem_(Origem), definicao_(Definicao) {}

// The A4 layout. It sets no page size and so relies on the defaults of ReportDefinition; the
// contents are laid out over a width of 190.
ReportDefinition TdmModelosOrdemEntrega::RptOrdemEntrega() {
    ReportDefinition r;
    r.name = QStringLiteral("RptOrdemEntrega");
    const double w = 190;
    // The lowest element starts at 60 and is 5 high, so it ends at 65; a row added below it needs
    // a larger height here.
    r.title.height = 66;
    r.title.Add(
        Texto(0, 0, w, 6, QStringLiteral("ORDEM DE ENTREGA"), 12, true).Align(HAlign::Center));
    r.title.Add(Texto(0, 6, w, 4,
                      QString::fromUtf8(
                          "NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO GARANTIA DE MERCADORIA"),
                      7, true)
                    .Align(HAlign::Center));
    r.title.Add(
        Texto(0, 11, 130, 5, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]   -   CNPJ: "), 9, true));
    // The CNPJ has an element of its own because a mask belongs to a whole element and must not
    // touch the company name beside it. The phone number below is separated for the same reason.
    r.title.Add(Texto(130, 11, 60, 5, QStringLiteral("[DBEmpresa.EMP_CNPJCPF]"), 9, true)
                    .Mask(kMascaraCNPJ));
    r.title.Add(Texto(0, 16, 150, 4,
                      QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO]  -  "
                                     "[DBEmpresa.EMP_BAIRRO]  -  [DBEmpresa.EMP_CIDADE]/"
                                     "[DBEmpresa.EMP_UF]  -  Fone: ")));
    r.title.Add(Texto(150, 16, 40, 4, QStringLiteral("[DBEmpresa.EMP_FONE]")).Mask(kMascaraFone));
    r.title.Add(Element::Line(0, 21, w, 21, 0.3));
    r.title.Add(Rotulo(0, 22, 20, "NÚMERO:"));
    // Pads the number with zeros to seven digits: order 42 prints as 0000042.
    r.title.Add(
        Campo(20, 22, 25, "DBRptOrdem.ID_TB_ORDEMENTREGA").Format(QStringLiteral("0000000")));
    r.title.Add(Rotulo(50, 22, 30, "DTHR EMISSAO:"));
    r.title.Add(Campo(80, 22, 40, "DBRptOrdem.DTHR_EMISSAO").Format(kMomento));
    r.title.Add(Rotulo(122, 22, 30, "DTHR ENTREGA:"));
    r.title.Add(Campo(152, 22, 38, "DBRptOrdem.DTHR_ENTREGA").Format(kMomento));
    r.title.Add(Rotulo(0, 27, 32, "FUNC. EMISSÃO:"));
    r.title.Add(Campo(32, 27, 60, "DBRptOrdem.USUARIO_EMISSAO"));
    r.title.Add(Rotulo(95, 27, 32, "FUNC. ENTREGA:"));
    r.title.Add(Campo(127, 27, 63, "DBRptOrdem.USUARIO_ENTREGA"));
    r.title.Add(Rotulo(0, 32, 22, "SITUAÇÃO:"));
    r.title.Add(Campo(22, 32, 60, "DBRptOrdem.STATUS"));
    r.title.Add(Rotulo(0, 38, 25, "CLIENTE :"));
    r.title.Add(Campo(25, 38, 15, "DBRptOrdem.ID_CLIENTE").Format(QStringLiteral("000000")));
    r.title.Add(Campo(40, 38, 150, "DBRptOrdem.CLI_RAZAOSOCIAL"));
    r.title.Add(Rotulo(0, 43, 25, "ENDEREÇO :"));
    r.title.Add(Texto(25, 43, 165, 5,
                      QStringLiteral("[DBRptOrdem.CLI_ENDERECO], [DBRptOrdem.CLI_ENDNUMERO]")));
    r.title.Add(Rotulo(0, 48, 25, "BAIRRO :"));
    r.title.Add(Campo(25, 48, 70, "DBRptOrdem.CLI_ENDBAIRRO"));
    r.title.Add(Rotulo(95, 48, 20, "CIDADE :"));
    r.title.Add(Texto(115, 48, 75, 5,
                      QStringLiteral("[DBRptOrdem.CLI_ENDCIDADE] / [DBRptOrdem.CLI_ENDUF]")));
    // This label and the value beside it are not columns of the loaded order; Montar adds both,
    // derived from the customer's document.
    r.title.Add(Campo(0, 53, 25, "DBRptOrdem.RotuloDocumento").Bold());
    r.title.Add(Campo(25, 53, 70, "DBRptOrdem.DocumentoFormatado"));
    r.title.Add(Element::Line(0, 59, w, 59, 0.3));
    r.title.Add(Texto(0, 60, w, 5, QString::fromUtf8("RELAÇÃO DE DOCUMENTOS ENTREGUES NESTA ORDEM"),
                      9, true)
                    .Align(HAlign::Center));
    r.masters.push_back(Documentos(w, false));

    r.summary.height = 62;
    r.summary.Add(Element::Line(0, 1, w, 1, 0.3));
    r.summary.Add(Rotulo(0, 2, 30, "RESUMO"));
    r.summary.Add(Rotulo(0, 7, 40, "Quant. Documentos:"));
    // Takes its value from the aggregate declared at the end of this method, so the two names must
    // stay equal.
    r.summary.Add(Campo(40, 7, 20, "QuantidadeDocumentos"));
    r.summary.Add(Texto(0, 14, w, 5,
                        QString::fromUtf8("A(s) Mercadoria(s) referente(s) ao(s) documento(s) "
                                          "relacionado(s) nesta Ordem ")));
    r.summary.Add(Texto(0, 19, w, 5,
                        QString::fromUtf8("(foi)(foram) entregue(s) em ______ / _______ / ______, "
                                          "e conferida(s) pelo cliente, ")));
    r.summary.Add(
        Texto(0, 24, w, 5, QString::fromUtf8("que atesta o recebimento com a assinatura desta.")));
    r.summary.Add(Rotulo(0, 31, 30, "OBSERVAÇÕES:"));
    r.summary.Add(Campo(30, 31, 160, "DBRptOrdem.OBS_ENTREGA").Stretch());
    // The signature line; the customer's name and document are centred right under it.
    r.summary.Add(Element::Line(40, 52, 150, 52, 0.3));
    r.summary.Add(Texto(0, 53, w, 5,
                        QStringLiteral("[DBRptOrdem.CLI_RAZAOSOCIAL] CPF/CNPJ: "
                                       "[DBRptOrdem.DocumentoFormatado]"))
                      .Align(HAlign::Center));
    r.pageFooter.height = 8;
    r.pageFooter.Add(Texto(0, 2, 60, 5, QString::fromUtf8("Página [Page#] de [TotalPages#]")));
    r.pageFooter.Add(
        Texto(90, 2, 100, 5, QString::fromUtf8("É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO     "))
            .Align(HAlign::Right));
    // Counts the rows of the documents dataset through their NUMERO field for the summary.
    r.aggregates.push_back({QStringLiteral("QuantidadeDocumentos"),
                            platform::report::AggregateKind::Count, QStringLiteral("NUMERO"),
                            QStringLiteral("DBRptOrdemItens")});
    return r;
}

// The roll layout: the same datasets as on A4, stacked in a column 80 wide on a page of 100, with
// the customer's phone numbers added. It leaves out the document count, so it needs no aggregate.
ReportDefinition TdmModelosOrdemEntrega::RptOrdemEntregaBobina() {
    ReportDefinition r;
    r.name = QStringLiteral("RptOrdemEntregaBobina");
    r.page.width = 100;
    r.page.height = 900;
    const double w = 80;
    r.title.height = 92;
    r.title.Add(
        Texto(0, 0, w, 5, QStringLiteral("ORDEM DE ENTREGA"), 10, true).Align(HAlign::Center));
    r.title.Add(Texto(0, 5, w, 4, QString::fromUtf8("NÃO VALE COMO GARANTIA DE MERCAD."), 7, true)
                    .Align(HAlign::Center));
    r.title.Add(Campo(0, 10, w, "DBEmpresa.EMP_RAZAOSOCIAL").Bold());
    r.title.Add(Texto(0, 15, 12, 4, QStringLiteral("CNPJ:"), 7));
    r.title.Add(
        Texto(12, 15, 60, 4, QStringLiteral("[DBEmpresa.EMP_CNPJCPF]"), 7).Mask(kMascaraCNPJ));
    r.title.Add(Texto(0, 19, w, 4,
                      QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] - "
                                     "[DBEmpresa.EMP_BAIRRO]"),
                      7));
    r.title.Add(Texto(0, 23, w, 4, QStringLiteral("[DBEmpresa.EMP_FONE]"), 7).Mask(kMascaraFone));
    r.title.Add(Element::Line(0, 28, w, 28, 0.3));
    r.title.Add(Rotulo(0, 29, 20, "NÚMERO:"));
    r.title.Add(
        Campo(20, 29, 30, "DBRptOrdem.ID_TB_ORDEMENTREGA").Format(QStringLiteral("0000000")));
    r.title.Add(Rotulo(0, 34, 20, "CLIENTE :"));
    r.title.Add(
        Texto(20, 34, 60, 5, QStringLiteral("[DBRptOrdem.ID_CLIENTE]-[DBRptOrdem.CLI_RAZAOSOCIAL]"))
            .Stretch());
    r.title.Add(Rotulo(0, 40, 20, "ENDEREÇO:"));
    r.title.Add(Texto(20, 40, 60, 5,
                      QStringLiteral("[DBRptOrdem.CLI_ENDERECO], [DBRptOrdem.CLI_ENDNUMERO]")));
    r.title.Add(Rotulo(0, 45, 20, "BAIRRO :"));
    r.title.Add(Campo(20, 45, 60, "DBRptOrdem.CLI_ENDBAIRRO"));
    r.title.Add(Rotulo(0, 50, 20, "CIDADE :"));
    r.title.Add(Texto(20, 50, 60, 5,
                      QStringLiteral("[DBRptOrdem.CLI_ENDCIDADE] / [DBRptOrdem.CLI_ENDUF]")));
    r.title.Add(Campo(0, 55, 20, "DBRptOrdem.RotuloDocumento").Bold());
    r.title.Add(Campo(20, 55, 60, "DBRptOrdem.DocumentoFormatado"));
    r.title.Add(Rotulo(0, 60, 32, "DTHR EMISSAO:"));
    r.title.Add(Campo(32, 60, 48, "DBRptOrdem.DTHR_EMISSAO").Format(kMomento));
    r.title.Add(Rotulo(0, 65, 32, "FUNC. EMISSÃO:"));
    r.title.Add(Campo(32, 65, 48, "DBRptOrdem.USUARIO_EMISSAO"));
    r.title.Add(Rotulo(0, 70, 32, "DTHR ENTREGA:"));
    r.title.Add(Campo(32, 70, 48, "DBRptOrdem.DTHR_ENTREGA").Format(kMomento));
    r.title.Add(Rotulo(0, 75, 32, "FUNC. ENTREGA:"));
    r.title.Add(Campo(32, 75, 48, "DBRptOrdem.USUARIO_ENTREGA"));
    r.title.Add(Rotulo(0, 80, 32, "SITUAÇÃO:"));
    r.title.Add(Campo(32, 80, 48, "DBRptOrdem.STATUS"));
    r.title.Add(Rotulo(0, 85, 32, "TELEFONE FIXO:"));
    r.title.Add(Campo(32, 85, 48, "DBRptOrdem.CLI_FONEFIXO"));
    r.title.Add(Rotulo(0, 90, 32, "CELULAR:"));
    r.title.Add(Campo(32, 90, 48, "DBRptOrdem.CLI_FONEMOVEL"));
    // The height in force for this section: the last row starts at 90 and is 5 high, ending at 95,
    // so it needs more than the value set at the top.
    r.title.height = 97;
    DataBand b = Documentos(w, true);
    // The shared header is 6 high. Doubling it and moving its elements down by 6 frees the strip
    // from 0 to 6 for the section heading.
    b.header.height = 12;
    for (Element& e : b.header.elements)
        e.rect.translate(0, 6);
    // Has to be added after the loop, or it would be moved down together with the column labels.
    b.header.Add(Texto(0, 0, w, 5, QStringLiteral("DOCUMENTO ENTREGUE NESTA ORDEM"), 8, true)
                     .Align(HAlign::Center));
    r.masters.push_back(b);
    r.summary.height = 60;
    // The 14 units above this line are the space for the signature, which on the roll comes before
    // the statement it confirms and not after it as on A4.
    r.summary.Add(Element::Line(5, 14, 75, 14, 0.3));
    r.summary.Add(Texto(0, 15, w, 5,
                        QStringLiteral("[DBRptOrdem.CLI_RAZAOSOCIAL] CPF/CNPJ: "
                                       "[DBRptOrdem.DocumentoFormatado]"),
                        7)
                      .Align(HAlign::Center)
                      .Stretch());
    r.summary.Add(Texto(0, 24, w, 4, QStringLiteral("O documento relacionado nesta"), 7));
    r.summary.Add(Texto(0, 28, w, 4, QStringLiteral("foi  conferido  pelo  cliente,  que"), 7));
    r.summary.Add(Texto(0, 32, w, 4, QStringLiteral("atesta  o  recebimento  com   a "), 7));
    r.summary.Add(Texto(0, 36, w, 4, QStringLiteral("assinatura deste ."), 7));
    r.summary.Add(Rotulo(0, 42, w, "Observações gerais", 7));
    r.summary.Add(Campo(0, 47, w, "DBRptOrdem.OBS_ENTREGA", 7).Stretch());
    r.page.endless = true;
    return r;
}

// The printer is remembered only after the data has loaded, so a failed load that throws leaves
// the previous name in place. The name has no effect on the layout, which depends on Bobina alone.
framework::TRelatorioPtr TdmModelosOrdemEntrega::Carregar(bool Bobina, const QString& Impressora,
                                                          qint64 Codigo) {
    const TDadosImpressaoOrdemEntrega d =
        CarregarImpressaoOrdemEntrega(origem_, Codigo, definicao_);
    impressora_ = Impressora;
    return Montar(d, Bobina);
}

// Works only on the data it is given, without reading the database or the settings, so a report
// can be built from prepared values.
framework::TRelatorioPtr TdmModelosOrdemEntrega::Montar(const TDadosImpressaoOrdemEntrega& d,
                                                        bool Bobina) {
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Bobina ? RptOrdemEntregaBobina() : RptOrdemEntrega();
    // Rows are plain lists of values in the order of CamposOrdem, so a column is found by the
    // position of its name. A missing column gives -1: the order then counts as not open, or the
    // document as empty.
    const int status = d.CamposOrdem.indexOf(QStringLiteral("ID_STATUS"));
    const int documento = d.CamposOrdem.indexOf(QStringLiteral("CLI_CNPJCPF"));
    // The "Entregue ?" column and the boxes only while the delivery order is open.
    const bool aberta =
        status >= 0 && d.Ordem.value(status).toString().trimmed() == QLatin1String("A");
    const QString doc = documento >= 0 ? d.Ordem.value(documento).toString().trimmed() : QString();

    // The three names added here and the three values appended below must keep the same order.
    auto ordem = std::make_shared<ReportDataset>(
        QStringLiteral("DBRptOrdem"),
        d.CamposOrdem + QStringList{"RotuloDocumento", "DocumentoFormatado", "TituloEntregue"});
    ordem->AppendRow(ComCampos(d.Ordem, {RotuloDocumentoOrdem(doc), MascararDocumentoOrdem(doc),
                                         aberta ? QStringLiteral("Entregue ?") : QString()}));
    auto documentos = std::make_shared<ReportDataset>(
        QStringLiteral("DBRptOrdemItens"), d.CamposDocumentos + QStringList{"CaixasEntregue"});
    // The field exists in each row even when the order is not open; it is then empty, so the
    // layout needs no second version.
    for (const QVector<QVariant>& l : d.Documentos)
        documentos->AppendRow(ComCampos(l, {aberta ? kCaixas : QString()}));
    auto empresa = std::make_shared<ReportDataset>(QStringLiteral("DBEmpresa"), d.CamposEmpresa);
    empresa->AppendRow(d.Empresa);
    // The layout finds the datasets by their names, not by the order in which they are added.
    relatorio->Dados.Add(ordem);
    relatorio->Dados.Add(documentos);
    relatorio->Dados.Add(empresa);
    return relatorio;
}

// One layout serves both origins; only the report name and the heading of the document column
// change. The name is also used by Carregar to form the file name.
ReportDefinition TdmModelosRelacaoEntregas::Layout(TOrigemEntrega Origem) {
    ReportDefinition r;
    r.name = Origem == TOrigemEntrega::oePedido ? QStringLiteral("Pedidos")
                                                : QStringLiteral("Condicionais");
    r.page.width = 297;
    r.page.height = 210;
    // The page width of 297 less 20. The columns add up to it: 22 + 28 + 35 + 25 + 80 + 87 = 277,
    // so widening one means narrowing another.
    const double w = 277;
    r.title.height = 18;
    r.title.Add(
        Texto(0, 0, w, 6, QStringLiteral("ORDEM DE ENTREGA"), 11, true).Align(HAlign::Center));
    r.title.Add(Texto(0, 6, w, 5,
                      QString::fromUtf8("RELAÇÃO DE ENTREGA E CANCELAMENTO POR PERIODO"), 9, true)
                    .Align(HAlign::Center));
    // A variable that Carregar supplies, not a field of the dataset.
    r.title.Add(Texto(0, 11, w, 5, QStringLiteral("[Titulo]"), 9).Align(HAlign::Center));
    DataBand b;
    b.dataset = QStringLiteral("DBRpRelacaoOrdemEntrega");
    // The list can run over several pages, so the column headings are repeated.
    b.repeatHeader = true;
    b.header.height = 6;
    b.header.Add(Rotulo(0, 0, 22, "Nu.Ordem"));
    b.header.Add(Texto(
        22, 0, 28, 5,
        QString::fromUtf8(Origem == TOrigemEntrega::oePedido ? "Nú.Pedido" : "Nú.Condicional"), 8,
        true));
    b.header.Add(Rotulo(50, 0, 35, "Dt.Hr. Entrega"));
    b.header.Add(Rotulo(85, 0, 25, "Situação"));
    b.header.Add(Rotulo(110, 0, 80, "Cliente/Razão Social"));
    b.header.Add(Rotulo(190, 0, 87, "Observações"));
    b.header.Add(Element::Line(0, 5.5, w, 5.5, 0.2));
    b.detail.height = 5;
    b.detail.Add(Campo(0, 0, 22, "ID_TB_ORDEMENTREGA"));
    b.detail.Add(Campo(22, 0, 28, "DOCUMENTO"));
    b.detail.Add(Campo(50, 0, 35, "DTHR_ENTREGA").Format(kMomento));
    b.detail.Add(Campo(85, 0, 25, "STATUS"));
    b.detail.Add(Campo(110, 0, 80, "CLI_RAZAOSOCIAL"));
    // Both notes share one cell, which stretches when the text does not fit in a single line.
    b.detail.Add(
        Texto(190, 0, 87, 5, QStringLiteral("[OBS_ENTREGA] [OBS_CANCELAMENTO]")).Stretch());
    r.masters.push_back(b);
    r.pageFooter.height = 7;
    r.pageFooter.Add(Texto(0, 1, 80, 5, QString::fromUtf8("Página [Page#] de [TotalPages#]")));
    return r;
}

// Rows are added in the order received, so any sorting has to be done by the caller. An empty list
// still produces a report, with its title and period.
framework::TRelatorioPtr TdmModelosRelacaoEntregas::Carregar(
    TOrigemEntrega Origem, const QVector<TItemRelacaoEntregas>& Itens, const QString& Titulo) {
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Layout(Origem);
    auto entregas = std::make_shared<ReportDataset>(
        QStringLiteral("DBRpRelacaoOrdemEntrega"),
        QStringList{"ID_TB_ORDEMENTREGA", "DOCUMENTO", "DTHR_ENTREGA", "STATUS", "CLI_RAZAOSOCIAL",
                    "OBS_ENTREGA", "OBS_CANCELAMENTO"});
    // The values must follow the order of the field names above. An invalid date is passed as a
    // null value, which marks the delivery time as absent instead of handing the date format
    // something it cannot show.
    for (const TItemRelacaoEntregas& i : Itens)
        entregas->AppendRow({i.Ordem, i.Documento,
                             i.DataEntrega.isValid() ? QVariant(i.DataEntrega) : QVariant(),
                             i.Situacao, i.Cliente, i.Observacao, i.ObservacaoCancelamento});
    relatorio->Dados.Add(entregas);
    relatorio->Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    // Joins the layout name and the suffix: "PedidosEntregas" for sales orders,
    // "CondicionaisEntregas" for consignments.
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      relatorio->Definicao.name + QStringLiteral("Entregas"));
    return relatorio;
}

}  // namespace sales
