/*
 * Builds the printable mirror of an outgoing note and the tab that shows it. CriarRelatorio
 * queries the note by the number and series set in DefinirNota and passes the data to Carregar,
 * which pairs a page layout made in code with three datasets: company, note and items. Layout and
 * data meet by name alone: the bracketed texts in the layout must match the dataset and column
 * names given in Carregar. The rows are filled by position, so each column list and its AppendRow
 * values have to keep the same order.
 */
#include "invoicing/screens/ui/frm_previa_espelho_nfsaida.h"

#include "framework/common/core/basico.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"

namespace invoicing {

using platform::report::Band;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;

namespace {

// The width shared by the rules, the centred titles and the column tables, 20 less than the page's
// 297. Both item rows end on it: 240 + 37 and 252 + 25 give 277.
constexpr double kLargura = 277;
// Used for the columns marked as numbers, quantity and rate included, and for the note totals, so
// all of these print with two decimals.
const QString kDinheiro = QStringLiteral("#,##0.00");

TextStyle Estilo(double pontos, bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return s;
}

// The recipient's document label and shown value.
void DocumentoCliente(const QString& documento, QString& rotulo, QString& valor) {
    // The length alone decides: 11 characters make a CPF and 14 a CNPJ, so the text is expected
    // without punctuation. Any other length, an empty text included, is shown as it came under the
    // CPF label.
    if (documento.size() == 11 || documento.size() == 14) {
        rotulo = documento.size() == 11 ? QStringLiteral("CPF :") : QStringLiteral("CNPJ :");
        valor = framework::FormatarDocumentoCadastro(documento);
        return;
    }
    rotulo = QStringLiteral("CPF :");
    valor = documento;
}

// One column of the item band. The heading and the value share x and w, which keeps them aligned;
// campo must name a column of DBNFSaidaItemEspelho; numero selects right alignment and the money
// format.
struct TColunaEspelho {
    double x, w;
    const char* titulo;
    const char* campo;
    bool numero;
};

// The two rows of each line: first the product, then its values.
const TColunaEspelho kLinha1[] = {{0, 20, "CÓDIGO", "calcCodigo", false},
                                  {20, 150, "DESCRIÇÃO DO PRODUTO", "PROD_DESCRICAO", false},
                                  {170, 30, "NCM/SH", "PROD_CODNCM", false},
                                  {200, 20, "CFOP", "NFSI_IDCFOP", false},
                                  {220, 20, "UNID.", "NFSI_IDUNIDADE", false},
                                  {240, 37, "QTDE.", "NFSI_QUANTIDADE", true}};
// Each x is the previous x plus its width, so the columns touch without overlapping. Widening one
// means moving those after it and taking the space from another, or the row passes 277.
const TColunaEspelho kLinha2[] = {{0, 20, "VLR. UNITÁRIO", "NFSI_VLRUNITARIO", true},
                                  {20, 20, "VLR. DESCONTO", "NFSI_VLRDESCONTO", true},
                                  {40, 20, "VLR. TOTAL", "NFSI_VLRTOTAL", true},
                                  {60, 20, "VLR. BASE ICMS", "VLRBASEICMS", true},
                                  {80, 18, "VLR. ICMS", "VLRICMS", true},
                                  {98, 14, "ALIQ.%", "NFSI_VLRALIQUOTA", true},
                                  {112, 24, "VLR. BASE ICMS ST", "NFSI_ST_VLRBASEICMS", true},
                                  {136, 20, "VLR. ICMS ST", "NFSI_ST_VLRICMS", true},
                                  {156, 18, "FRETE", "NFSI_FRETE", true},
                                  {174, 18, "SEGURO", "NFSI_SEGURO", true},
                                  {192, 20, "DESP.ACESS.", "NFSI_DESPESAS", true},
                                  {212, 18, "CST PIS", "CST_PIS", false},
                                  {230, 22, "CST COFINS", "COFINS_PIS", false},
                                  {252, 25, "VLR. IPI", "NFSI_IPI_VLRIMPOSTO", true}};

// The eleven totals of the summary, in print order. The loop and the column width in Definicao use
// a fixed 11, so adding or removing an entry means changing both.
const struct {
    const char* titulo;
    const char* campo;
} kTotais[] = {{"BASE CALC. ICMS", "NFS_VLRBASEICMS"},
               {"VLR. ICMS", "NFS_VLRICMS"},
               {"BASE CALC ICMS ST.", "NFS_VLRBASEST"},
               {"VLR. ICMS ST.", "NFS_VLRST"},
               {"VLR. PRODUTOS", "NFS_VLRPRODUTO"},
               {"VLR. FRETE", "NFS_VLRFRETE"},
               {"VLR. SEGURO", "NFS_VLRSEGURO"},
               {"VLR. DESCONTO", "NFS_VLRDESCONTO"},
               {"OUTRAS DESP. ACESSÓRIAS", "NFS_VLRDESPESA"},
               {"VLR. IPI", "NFS_VLRIPI"},
               {"VLR. TOTAL NOTA", "NFS_VLRNOTAFISCAL"}};

// Makes a new definition on each call, from top to bottom: title, item band, summary and page
// footer. No note data is read here; the bracketed expressions are filled in when the report runs.
platform::report::ReportDefinition Definicao() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("Espelho");
    r.page.width = 297;
    r.page.height = 210;
    Band& t = r.title;
    // Room for the last address row, which starts at 46 and is 4 high, plus a small gap before the
    // items.
    t.height = 52;
    t.Add(
        Element::Text(0, 0, kLargura, 6, QStringLiteral("ESPELHO DA NOTA FISCAL"), Estilo(12, true))
            .Align(HAlign::Center));
    t.Add(Element::Text(0, 6, kLargura, 4,
                        QString::fromUtf8("NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO GARANTIA "
                                          "DE MERCADORIA"),
                        Estilo(8, true))
              .Align(HAlign::Center));
    t.Add(Element::Text(0, 11, 120, 5,
                        QString::fromUtf8("NÚMERO: [DBNFSaidaEspelho.calcNumero]   SÉRIE: "
                                          "[DBNFSaidaEspelho.calcSerie]"),
                        Estilo(9, true)));
    t.Add(Element::Line(0, 16.5, kLargura, 16.5));
    t.Add(Element::Text(0, 17, 40, 4, QStringLiteral("EMITENTE"), Estilo(8, true)));
    t.Add(Element::Text(0, 21, kLargura, 4,
                        QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]   -   CNPJ: "
                                       "[DBEmpresa.calcCNPJ]"),
                        Estilo(8)));
    t.Add(Element::Text(0, 25, kLargura, 4,
                        QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO]  -  "
                                       "[DBEmpresa.EMP_BAIRRO]  -  [DBEmpresa.EMP_CIDADE]/"
                                       "[DBEmpresa.EMP_UF]  -  Fone: [DBEmpresa.calcFone]"),
                        Estilo(8)));
    t.Add(Element::Line(0, 29.5, kLargura, 29.5));
    t.Add(Element::Text(0, 30, 60, 4, QString::fromUtf8("DESTINATÁRIO"), Estilo(8, true)));
    // Writes one recipient row: a bold label in the first 30 and the value in the remaining 247.
    // The label width appears three times in the two calls and has to change together.
    const auto linha = [&](double y, const QString& rotulo, const QString& valor) {
        t.Add(Element::Text(0, y, 30, 4, rotulo, Estilo(8, true)));
        t.Add(Element::Text(30, y, kLargura - 30, 4, valor, Estilo(8)));
    };
    linha(34, QStringLiteral("CLIENTE :"),
          QStringLiteral("[DBNFSaidaEspelho.calcCliente] - [DBNFSaidaEspelho.CLI_RAZAOSOCIAL]"));
    linha(38, QString::fromUtf8("ENDEREÇO :"),
          QStringLiteral("[DBNFSaidaEspelho.CLI_ENDERECO], [DBNFSaidaEspelho.CLI_ENDNUMERO]"));
    linha(42, QStringLiteral("BAIRRO :"), QStringLiteral("[DBNFSaidaEspelho.CLI_ENDBAIRRO]"));
    linha(46, QStringLiteral("CIDADE :"),
          QStringLiteral("[DBNFSaidaEspelho.CLI_ENDCIDADE] / [DBNFSaidaEspelho.CLI_ENDUF]"));
    // Label and number both come from the data, since the same spot shows a CPF or a CNPJ. They
    // share the row of BAIRRO, from 150 to the right edge: 180 + 97 = 277.
    t.Add(Element::Text(150, 42, 30, 4, QStringLiteral("[DBNFSaidaEspelho.calcRotuloDocumento]"),
                        Estilo(8, true)));
    t.Add(Element::Text(180, 42, 97, 4, QStringLiteral("[DBNFSaidaEspelho.calcDocumento]"),
                        Estilo(8)));

    DataBand itens;
    itens.dataset = QStringLiteral("DBNFSaidaItemEspelho");
    // Set so that a note without items still shows the headings, and so that the headings come
    // back on each new page.
    itens.printIfEmpty = true;
    itens.repeatHeader = true;
    Band& h = itens.header;
    // Holds the section title, two heading rows at 5 and 9, each 4 high, and the rule at 13.5. The
    // headings follow the same two-row pattern as the values below them.
    h.height = 14;
    h.Add(Element::Text(0, 0, kLargura, 4, QString::fromUtf8("DADOS DOS PRODUTOS / SERVIÇOS"),
                        Estilo(8, true)));
    for (const auto& c : kLinha1)
        h.Add(Element::Text(c.x, 5, c.w, 4, QString::fromUtf8(c.titulo), Estilo(6.5, true))
                  .Align(c.numero ? HAlign::Right : HAlign::Left));
    for (const auto& c : kLinha2)
        h.Add(Element::Text(c.x, 9, c.w, 4, QString::fromUtf8(c.titulo), Estilo(6.5, true))
                  .Align(c.numero ? HAlign::Right : HAlign::Left));
    h.Add(Element::Line(0, 13.5, kLargura, 13.5));
    Band& d = itens.detail;
    // Two rows of 4 and the thin rule at 8.2 that parts one item from the next.
    d.height = 8.5;
    for (const auto& c : kLinha1) {
        // The field name stands without a dataset name, unlike in the title and the summary,
        // because it belongs to the dataset of this band.
        Element e = Element::Text(c.x, 0, c.w, 4,
                                  QStringLiteral("[%1]").arg(QLatin1String(c.campo)), Estilo(7));
        if (c.numero)
            e.Format(kDinheiro).Align(HAlign::Right);
        d.Add(std::move(e));
    }
    for (const auto& c : kLinha2) {
        Element e = Element::Text(c.x, 4, c.w, 4,
                                  QStringLiteral("[%1]").arg(QLatin1String(c.campo)), Estilo(7));
        if (c.numero)
            e.Format(kDinheiro).Align(HAlign::Right);
        d.Add(std::move(e));
    }
    d.Add(Element::Line(0, 8.2, kLargura, 8.2, 0.1));
    // Moved once its bands are complete: h and d refer to parts of itens, so nothing may be added
    // through them after this line.
    r.masters.push_back(std::move(itens));

    Band& s = r.summary;
    s.height = 14;
    s.Add(Element::Text(0, 1, kLargura, 4, QString::fromUtf8("TOTALIZAÇÃO"), Estilo(8, true)));
    // 277 / 11 is about 25.18, so the last column starts near 251.82 and ends at the right edge.
    const double w = kLargura / 11.0;
    for (int i = 0; i < 11; ++i) {
        s.Add(Element::Text(i * w, 5, w, 4, QString::fromUtf8(kTotais[i].titulo), Estilo(6, true))
                  .Align(HAlign::Right));
        s.Add(Element::Text(
                  i * w, 9, w, 4,
                  QStringLiteral("[DBNFSaidaEspelho.%1]").arg(QLatin1String(kTotais[i].campo)),
                  Estilo(7))
                  .Format(kDinheiro)
                  .Align(HAlign::Right));
    }
    Band& p = r.pageFooter;
    p.height = 6;
    p.Add(Element::Line(0, 0.5, kLargura, 0.5));
    p.Add(Element::Text(0, 1, 60, 4, QStringLiteral("Página [Page#] de [TotalPages#]"), Estilo(7)));
    // Starts at 157 and is right-aligned, so the notice ends at the page rule's end and stays
    // clear of the page number, which stops at 60.
    p.Add(Element::Text(kLargura - 120, 1, 120, 4,
                        QString::fromUtf8("É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO"), Estilo(7))
              .Align(HAlign::Right));
    return r;
}

}  // namespace

// Returns a new report on each call, with its own definition and datasets, so a report already
// handed out is not changed by a later one. Dados is read and its values are put into rows; the
// calc columns hold the texts already formatted for printing.
framework::TRelatorioPtr TdmRelatorioEspelhoNFSaida::Carregar(
    const TDadosEspelhoNFSaida& Dados) const {
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = Definicao();
    const TEmpresaEspelhoNFSaida& e = Dados.Empresa;
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_CNPJCPF", "EMP_ENDERECO", "EMP_NUMERO", "EMP_BAIRRO",
                    "EMP_CIDADE", "EMP_UF", "EMP_FONE", "calcCNPJ", "calcFone"});
    // The values follow the column list above one by one. An empty document or telephone stays
    // empty instead of going through the formatter.
    empresa->AppendRow(
        {e.Empresa, e.Documento, e.Endereco, e.Numero, e.Bairro, e.Cidade, e.UnidadeFederativa,
         e.Telefone,
         e.Documento.isEmpty() ? QString() : framework::FormatarDocumentoCadastro(e.Documento),
         e.Telefone.isEmpty() ? QString() : framework::FormatarTelefone(e.Telefone)});
    r->Dados.Add(empresa);
    const TNotaEspelhoNFSaida& n = Dados.Nota;
    QString rotulo, documento;
    // Done before the note's row is built, because the label and the formatted document are its
    // last two values.
    DocumentoCliente(n.DocumentoCliente, rotulo, documento);
    auto nota = std::make_shared<ReportDataset>(
        QStringLiteral("DBNFSaidaEspelho"),
        QStringList{
            "NFS_IDNFSAIDA",       "NFS_SERIE",         "NFS_IDCLIENTE",   "CLI_RAZAOSOCIAL",
            "CLI_CNPJCPF",         "CLI_ENDERECO",      "CLI_ENDNUMERO",   "CLI_ENDBAIRRO",
            "CLI_ENDCIDADE",       "CLI_ENDUF",         "NFS_VLRBASEICMS", "NFS_VLRBASEST",
            "NFS_VLRDESCONTO",     "NFS_VLRDESPESA",    "NFS_VLRFRETE",    "NFS_VLRICMS",
            "NFS_VLRIPI",          "NFS_VLRNOTAFISCAL", "NFS_VLRPRODUTO",  "NFS_VLRSEGURO",
            "NFS_VLRST",           "calcNumero",        "calcSerie",       "calcCliente",
            "calcRotuloDocumento", "calcDocumento"});
    // Wraps an amount in a QVariant as a Currency, so it reaches the report as a number that
    // kDinheiro can format, not as text.
    const auto m = [](const Currency& c) { return QVariant::fromValue(c); };
    // The order is that of the column list, not of the printed totals; swapping two amounts would
    // raise no error and simply print them under each other's title. The padded texts are for
    // display: number 123 becomes 000000123, series 1 becomes 001 and customer 45 becomes 000045.
    // A number longer than its width is kept whole.
    nota->AppendRow({n.Numero,
                     n.Serie,
                     n.CodigoCliente,
                     n.Cliente,
                     n.DocumentoCliente,
                     n.Endereco,
                     n.NumeroEndereco,
                     n.Bairro,
                     n.Cidade,
                     n.UnidadeFederativa,
                     m(n.BaseICMS),
                     m(n.BaseST),
                     m(n.Desconto),
                     m(n.Despesa),
                     m(n.Frete),
                     m(n.ICMS),
                     m(n.IPI),
                     m(n.Total),
                     m(n.ValorProdutos),
                     m(n.Seguro),
                     m(n.ICMSST),
                     QStringLiteral("%1").arg(n.Numero, 9, 10, QLatin1Char('0')),
                     QStringLiteral("%1").arg(n.Serie, 3, 10, QLatin1Char('0')),
                     QStringLiteral("%1").arg(n.CodigoCliente, 6, 10, QLatin1Char('0')),
                     rotulo,
                     documento});
    r->Dados.Add(nota);
    // COFINS_PIS is the column that carries the COFINS situation, and kLinha2 asks for it by that
    // name, so renaming it means changing both places.
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("DBNFSaidaItemEspelho"),
        QStringList{
            "NFSI_IDPRODUTO",      "PROD_DESCRICAO",  "PROD_CODNCM",      "NFSI_IDCFOP",
            "NFSI_IDUNIDADE",      "NFSI_QUANTIDADE", "NFSI_VLRUNITARIO", "NFSI_VLRDESCONTO",
            "NFSI_VLRTOTAL",       "VLRBASEICMS",     "VLRICMS",          "NFSI_ST_VLRBASEICMS",
            "NFSI_ST_VLRICMS",     "NFSI_FRETE",      "NFSI_SEGURO",      "NFSI_DESPESAS",
            "NFSI_IPI_VLRIMPOSTO", "CST_PIS",         "COFINS_PIS",       "NFSI_VLRALIQUOTA",
            "calcCodigo"});
    // One row per item, in the order of Dados.Itens. The quantity and the rate go in as they are,
    // without the Currency wrapper. The code is stored twice: as a number, and padded to six
    // digits for printing, so 901 shows as 000901.
    for (const TItemEspelhoNFSaida& i : Dados.Itens)
        itens->AppendRow({i.Codigo,
                          i.Descricao,
                          i.NCM,
                          i.CFOP,
                          i.Unidade,
                          i.Quantidade,
                          m(i.ValorUnitario),
                          m(i.Desconto),
                          m(i.Total),
                          m(i.BaseICMS),
                          m(i.ICMS),
                          m(i.BaseST),
                          m(i.ICMSST),
                          m(i.Frete),
                          m(i.Seguro),
                          m(i.Despesas),
                          m(i.IPI),
                          i.SituacaoPIS,
                          i.SituacaoCOFINS,
                          i.Aliquota,
                          QStringLiteral("%1").arg(i.Codigo, 6, 10, QLatin1Char('0'))});
    r->Dados.Add(itens);
    return r;
}

// Starts with the database query on the DtmConn_Firebird connection, so the tab works without
// further setup; DefinirConsulta can put another source in its place.
TfrmPreviaEspelhoNFSaida::TfrmPreviaEspelhoNFSaida(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(
          std::make_shared<TConsultaEspelhoNFSaidaFireDAC>(QStringLiteral("DtmConn_Firebird"))) {
    setObjectName(QStringLiteral("frmPreviaEspelhoNFSaida"));
    setWindowTitle(QString::fromUtf8("Espelho da nota de saída"));
}

// Stores the key and loads nothing. It has to be called before CriarRelatorio, which reads both
// values.
void TfrmPreviaEspelhoNFSaida::DefinirNota(int Numero, int Serie) {
    FNumero = Numero;
    FSerie = Serie;
}

// Shares ownership of the new source. It must not be null, since CriarRelatorio dereferences it
// without a check.
void TfrmPreviaEspelhoNFSaida::DefinirConsulta(std::shared_ptr<IConsultaEspelhoNFSaida> c) {
    FConsulta = std::move(c);
}

// Opens the tab for the session user under the menu entry btnMovNFSaida, the name by which
// AbrirPeloMenu is told what is being opened. The callback sets the note on the tab; it captures
// number and series by value, so it doesn't depend on this call's variables.
TfrmPreviaEspelhoNFSaida* TfrmPreviaEspelhoNFSaida::Exibir(int Numero, int Serie) {
    return AbrirPeloMenu<TfrmPreviaEspelhoNFSaida>(
        framework::JanelaPrincipal(), framework::UsuarioSessao(), QStringLiteral("btnMovNFSaida"),
        [Numero, Serie](TfrmPreviaEspelhoNFSaida& aba) { aba.DefinirNota(Numero, Serie); });
}

// Queries the note again on each call, so a report created after a change to the note shows the
// current data.
framework::TRelatorioPtr TfrmPreviaEspelhoNFSaida::CriarRelatorio() {
    return FRelatorio.Carregar(ConsultarEspelhoNFSaida(*FConsulta, FNumero, FSerie));
}

}  // namespace invoicing
