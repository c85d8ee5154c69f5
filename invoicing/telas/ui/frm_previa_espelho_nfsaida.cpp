/*
 * Builds the printable proof of an outgoing invoice and the tab that shows it. CriarRelatorio
 * reads the chosen note through FConsulta and hands the result to Carregar, which pairs a page
 * layout from Definicao with three datasets: issuer, note and items. The layout refers to those
 * datasets only by text, so dataset and field names have to agree between the two functions.
 * Column widths are not fixed: they are measured from the longest header or value and fitted to
 * the page before the bands are filled. The note must be set with DefinirNota before the report is
 * created.
 */
#include "invoicing/telas/ui/frm_previa_espelho_nfsaida.h"

#include "framework/common/core/basico.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "platform/report/display_format.h"
#include "platform/report/report_painter.h"

#include <algorithm>
#include <vector>

namespace invoicing {

using platform::report::Band;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;
using platform::report::VAlign;

namespace {

// Printable width shared by the full-width texts, rules and fitted rows, 20 less than the page
// width of 297 set in Definicao. The positions in the layout assume it, for example the
// recipient's document value at 180 with width 97, which ends at 277.
constexpr double kLargura = 277;
// Used both to measure the widest number in MaiorNumero and to print the number columns in
// AdicionarColunas. Changing it in one place only would make the measured widths disagree with the
// printed text.
const QString kDinheiro = QStringLiteral("#,##0.00");

TextStyle Estilo(double pontos, bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return s;
}

// The recipient's document label and shown value.
void DocumentoCliente(const QString& documento, QString& rotulo, QString& valor) {
    // The length alone decides the kind of document, so the argument must hold bare digits: a CPF
    // written with its punctuation also has 14 characters and would be labelled CNPJ.
    if (documento.size() == 11 || documento.size() == 14) {
        rotulo = documento.size() == 11 ? QStringLiteral("CPF :") : QStringLiteral("CNPJ :");
        valor = framework::FormatarDocumentoCadastro(documento);
        return;
    }
    // Any other length, the empty text included, keeps the CPF label and is shown exactly as it
    // came, without formatting.
    rotulo = QStringLiteral("CPF :");
    valor = documento;
}

// A column of the proof: its header, the field it prints, whether it is a number (two decimals,
// right-aligned) and the longest value the field holds as the proof shows it.
struct TColunaEspelho {
    // Stored as UTF-8 bytes; AjustarLinha decodes it with fromUtf8 before measuring, so accented
    // headers such as CÓDIGO keep their letters.
    const char* titulo;
    // Must match a field name listed in Carregar for the dataset the row reads. It is converted as
    // Latin-1, so keep it plain ASCII.
    const char* campo;
    bool numero;
    // Used only for measuring, never printed. Too short a sample makes the column too narrow for
    // real data, and too long a one shrinks the font of the whole row.
    QString maior;
};

// The longest values. The stored amounts are numeric(18,4), wider than a 7 pt line can hold;
// a note can only carry what its NF-e carries: values of 13 integer digits, quantities and
// unit values of 11, rates of 3, shown here with the proof's two decimals. Texts at their
// column's length, the description in capital M's.
QString MaiorNumero(int digitosInteiros) {
    // With 3 digits this is 999 + 0.99, giving 999,99; with 13 it gives 9.999.999.999.999,99. That
    // makes 15 significant digits, which a double still carries without disturbing the two
    // decimals.
    return platform::report::FormatFloat(
        kDinheiro, QString(digitosInteiros, QLatin1Char('9')).toDouble() + 0.99,
        platform::base::TFormatSettings::Brazilian());
}

// The two rows of each line: first the product, then its values.
const std::vector<TColunaEspelho>& Linha1() {
    const QString maior = MaiorNumero(13);
    // Built on the first call and then shared, so the fitting and the placing of the row work on
    // the same list. The description is at index 1, and Definicao passes that index as the
    // flexible column: moving it here means changing the index there.
    static const std::vector<TColunaEspelho> colunas = {
        {"CÓDIGO", "calcCodigo", false, QString(10, QLatin1Char('9'))},
        {"DESCRIÇÃO DO PRODUTO", "PROD_DESCRICAO", false, QString(100, QLatin1Char('M'))},
        {"NCM/SH", "PROD_CODNCM", false, QString(12, QLatin1Char('9'))},
        {"CFOP", "NFSI_IDCFOP", false, QString(4, QLatin1Char('9'))},
        {"UNID.", "NFSI_IDUNIDADE", false, QString(3, QLatin1Char('M'))},
        {"QTDE.", "NFSI_QUANTIDADE", true, MaiorNumero(11)}};
    return colunas;
}
const std::vector<TColunaEspelho>& Linha2() {
    const QString maior = MaiorNumero(13);
    // The CST COFINS column reads the field COFINS_PIS, which Carregar fills with SituacaoCOFINS.
    // The name has to stay the same in both places.
    static const std::vector<TColunaEspelho> colunas = {
        {"VLR. UNITÁRIO", "NFSI_VLRUNITARIO", true, MaiorNumero(11)},
        {"VLR. DESCONTO", "NFSI_VLRDESCONTO", true, maior},
        {"VLR. TOTAL", "NFSI_VLRTOTAL", true, maior},
        {"VLR. BASE ICMS", "VLRBASEICMS", true, maior},
        {"VLR. ICMS", "VLRICMS", true, maior},
        {"ALIQ.%", "NFSI_VLRALIQUOTA", true, MaiorNumero(3)},
        {"VLR. BASE ICMS ST", "NFSI_ST_VLRBASEICMS", true, maior},
        {"VLR. ICMS ST", "NFSI_ST_VLRICMS", true, maior},
        {"FRETE", "NFSI_FRETE", true, maior},
        {"SEGURO", "NFSI_SEGURO", true, maior},
        {"DESP.ACESS.", "NFSI_DESPESAS", true, maior},
        {"CST PIS", "CST_PIS", false, QStringLiteral("99")},
        {"CST COFINS", "COFINS_PIS", false, QStringLiteral("99")},
        {"VLR. IPI", "NFSI_IPI_VLRIMPOSTO", true, maior}};
    return colunas;
}
const std::vector<TColunaEspelho>& Totais() {
    const QString maior = MaiorNumero(13);
    // These fields belong to the note and not to the items, so Definicao adds the dataset name as
    // a prefix when it places this row in the summary.
    static const std::vector<TColunaEspelho> colunas = {
        {"BASE CALC. ICMS", "NFS_VLRBASEICMS", true, maior},
        {"VLR. ICMS", "NFS_VLRICMS", true, maior},
        {"BASE CALC ICMS ST.", "NFS_VLRBASEST", true, maior},
        {"VLR. ICMS ST.", "NFS_VLRST", true, maior},
        {"VLR. PRODUTOS", "NFS_VLRPRODUTO", true, maior},
        {"VLR. FRETE", "NFS_VLRFRETE", true, maior},
        {"VLR. SEGURO", "NFS_VLRSEGURO", true, maior},
        {"VLR. DESCONTO", "NFS_VLRDESCONTO", true, maior},
        {"OUTRAS DESP. ACESSÓRIAS", "NFS_VLRDESPESA", true, maior},
        {"VLR. IPI", "NFS_VLRIPI", true, maior},
        {"VLR. TOTAL NOTA", "NFS_VLRNOTAFISCAL", true, maior}};
    return colunas;
}

// Room kept between two columns, and the smallest share of the designed font sizes a row
// may shrink to.
constexpr double kFolga = 2;
// The floor keeps the text legible: a 7 pt value goes down to about 4.9 pt and a 6.5 pt header to
// about 4.55 pt.
constexpr double kMenorEscala = 0.7;

// A row of columns fitted to the page: the header and value fonts and, for each column, its
// left edge, width and header (in two lines when it was wrapped).
struct TLinhaAjustada {
    TextStyle titulo, valor;
    // Both run parallel to the column list, as does titulos. The width still includes kFolga,
    // which AdicionarColunas takes off again when it places the text.
    std::vector<double> x, w;
    QStringList titulos;
};

// The header in two lines split at the blank that makes the wider line narrowest.
QString TituloEmDuasLinhas(const TextStyle& estilo, const QString& titulo, double* largura) {
    // The whole title is the starting candidate, so a title without a blank comes back unchanged
    // with its full width.
    QString melhor = titulo;
    *largura = platform::report::MeasureTextWidth(estilo, titulo);
    // Tries each blank in turn. OUTRAS DESP. ACESSÓRIAS can break after OUTRAS or after DESP.; the
    // second break wins because its wider line is shorter than DESP. ACESSÓRIAS.
    for (qsizetype i = titulo.indexOf(QLatin1Char(' ')); i > 0;
         i = titulo.indexOf(QLatin1Char(' '), i + 1)) {
        // The blank at the break belongs to neither line, hence i + 1, and the wider of the two
        // lines is what the column would have to hold.
        const double w = std::max(platform::report::MeasureTextWidth(estilo, titulo.left(i)),
                                  platform::report::MeasureTextWidth(estilo, titulo.mid(i + 1)));
        if (w < *largura) {
            *largura = w;
            melhor = titulo.left(i) + QLatin1Char('\n') + titulo.mid(i + 1);
        }
    }
    return melhor;
}

// Fits a row of columns into the page width by the engine's metrics: each column as wide as
// its header or its longest value, whichever is wider, plus the room between columns; a
// header wider than its values goes into two lines when the row allows it; while the row
// does not fit, both fonts shrink together. The room left over goes to the flexible column
// (none: shared by all).
TLinhaAjustada AjustarLinha(const std::vector<TColunaEspelho>& colunas, double pontosTitulo,
                            double pontosValor, bool tituloEmDuasLinhas, int flexivel = -1) {
    TLinhaAjustada l;
    // The loop has no condition of its own: the scale drops by one hundredth each round, so it
    // ends either when the row fits or when the floor is reached.
    for (double escala = 1;; escala -= 0.01) {
        l.titulo = Estilo(pontosTitulo * escala, true);
        l.valor = Estilo(pontosValor * escala);
        // Each round measures every column again at the new size, so the results of the previous
        // round must be dropped or the lists would outgrow the columns.
        l.w.clear();
        l.titulos.clear();
        double soma = 0;
        for (const TColunaEspelho& c : colunas) {
            const QString titulo = QString::fromUtf8(c.titulo);
            const double valor = platform::report::MeasureTextWidth(l.valor, c.maior);
            double largura = platform::report::MeasureTextWidth(l.titulo, titulo);
            l.titulos << titulo;
            // A header no wider than its values gains nothing from wrapping, since the value sets
            // the width. When it is wrapped, the call also replaces largura with the width of the
            // wider line.
            if (tituloEmDuasLinhas && largura > valor)
                l.titulos.last() = TituloEmDuasLinhas(l.titulo, titulo, &largura);
            l.w.push_back(std::max(largura, valor) + kFolga);
            soma += l.w.back();
        }
        // At the smallest scale the row is accepted whatever its sum, which is what guarantees an
        // end to the loop.
        if (soma <= kLargura || escala <= kMenorEscala) {
            // Never negative, so an accepted row is not narrowed here. Eleven columns adding up to
            // 255 leave 22, and each gets 2 more; with a flexible column, that one alone would
            // take the 22.
            const double sobra = std::max(0.0, kLargura - soma);
            for (size_t i = 0; i < l.w.size(); ++i)
                l.w[i] += flexivel < 0 ? sobra / static_cast<double>(l.w.size())
                                       : (static_cast<int>(i) == flexivel ? sobra : 0);
            break;
        }
    }
    // Left edges can only be summed now, after the spare room has been added to the widths. Widths
    // of 20, 30 and 25 give edges 0, 20 and 50.
    l.x.clear();
    double x = 0;
    for (double w : l.w) {
        l.x.push_back(x);
        x += w;
    }
    return l;
}

// The header and the value of each column of a fitted row, each kept half the room away from
// its neighbours.
void AdicionarColunas(Band& cabecalho, double yTitulo, double alturaTitulo, Band& valores,
                      double yValor, const std::vector<TColunaEspelho>& colunas,
                      const TLinhaAjustada& l, const QString& prefixo = QString()) {
    // The fitted row must come from this same column list, because its widths and titles are read
    // by index. Both band arguments may be the same band, as in the summary.
    for (size_t i = 0; i < colunas.size(); ++i) {
        const TColunaEspelho& c = colunas[i];
        // A column at 20 with width 30 prints its text from 21 over a width of 28, so neighbouring
        // texts stay 2 apart.
        const double x = l.x[i] + kFolga / 2, w = l.w[i] - kFolga;
        const HAlign alinhamento = c.numero ? HAlign::Right : HAlign::Left;
        Element t = Element::Text(x, yTitulo, w, alturaTitulo, l.titulos[i], l.titulo)
                        .Align(alinhamento, VAlign::Bottom);
        // Wrapping is turned on only for headers that were split, so that a one-line header is not
        // broken by a small difference in measuring.
        t.style.wordWrap = l.titulos[i].contains(QLatin1Char('\n'));
        cabecalho.Add(std::move(t));
        Element v =
            Element::Text(x, yValor, w, 4,
                          QStringLiteral("[%1%2]").arg(prefixo, QLatin1String(c.campo)), l.valor)
                .Align(alinhamento);
        if (c.numero)
            v.Format(kDinheiro);
        valores.Add(std::move(v));
    }
}

// Positions inside a band are relative to that band, so each one starts again at 0. Bracketed
// names are placeholders for fields of the datasets that Carregar adds.
platform::report::ReportDefinition Definicao() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("Espelho");
    r.page.width = 297;
    r.page.height = 210;
    Band& t = r.title;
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
    // Puts a bold label in the first 30 units and its value in the rest of the width, so the
    // recipient's lines align.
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
    t.Add(Element::Text(150, 42, 30, 4, QStringLiteral("[DBNFSaidaEspelho.calcRotuloDocumento]"),
                        Estilo(8, true)));
    t.Add(Element::Text(180, 42, 97, 4, QStringLiteral("[DBNFSaidaEspelho.calcDocumento]"),
                        Estilo(8)));

    // Filled completely through the references h and d before it is moved into the report; adding
    // elements through them after the move would not reach the report.
    DataBand itens;
    itens.dataset = QStringLiteral("DBNFSaidaItemEspelho");
    itens.printIfEmpty = true;
    itens.repeatHeader = true;
    Band& h = itens.header;
    h.height = 14;
    h.Add(Element::Text(0, 0, kLargura, 4, QString::fromUtf8("DADOS DOS PRODUTOS / SERVIÇOS"),
                        Estilo(8, true)));
    Band& d = itens.detail;
    d.height = 8.5;
    // The two rows are fitted separately, so their columns need not line up and their fonts may
    // differ. Headers sit at 5 and 9 above the rule at 13.5, values at 0 and 4 above the rule at
    // 8.2.
    AdicionarColunas(h, 5, 4, d, 0, Linha1(), AjustarLinha(Linha1(), 6.5, 7, false, 1));
    AdicionarColunas(h, 9, 4, d, 4, Linha2(), AjustarLinha(Linha2(), 6.5, 7, false));
    h.Add(Element::Line(0, 13.5, kLargura, 13.5));
    d.Add(Element::Line(0, 8.2, kLargura, 8.2, 0.1));
    r.masters.push_back(std::move(itens));

    Band& s = r.summary;
    s.height = 16;
    s.Add(Element::Text(0, 1, kLargura, 4, QString::fromUtf8("TOTALIZAÇÃO"), Estilo(8, true)));
    // Headers and values share the summary band here. The header height is 6 instead of 4 because
    // this row allows two-line titles, and the values start right below at 5 + 6 = 11.
    AdicionarColunas(s, 5, 6, s, 11, Totais(), AjustarLinha(Totais(), 6, 7, true),
                     QStringLiteral("DBNFSaidaEspelho."));
    Band& p = r.pageFooter;
    p.height = 6;
    p.Add(Element::Line(0, 0.5, kLargura, 0.5));
    p.Add(Element::Text(0, 1, 60, 4, QStringLiteral("Página [Page#] de [TotalPages#]"), Estilo(7)));
    p.Add(Element::Text(kLargura - 120, 1, 120, 4,
                        QString::fromUtf8("É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO"), Estilo(7))
              .Align(HAlign::Right));
    return r;
}

}  // namespace

framework::TRelatorioPtr TdmRelatorioEspelhoNFSaida::Carregar(
    const TDadosEspelhoNFSaida& Dados) const {
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = Definicao();
    const TEmpresaEspelhoNFSaida& e = Dados.Empresa;
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_CNPJCPF", "EMP_ENDERECO", "EMP_NUMERO", "EMP_BAIRRO",
                    "EMP_CIDADE", "EMP_UF", "EMP_FONE", "calcCNPJ", "calcFone"});
    // Values are matched to the field list by position, so both must change together. An empty
    // document or phone stays empty instead of going through the formatter.
    empresa->AppendRow(
        {e.Empresa, e.Documento, e.Endereco, e.Numero, e.Bairro, e.Cidade, e.UnidadeFederativa,
         e.Telefone,
         e.Documento.isEmpty() ? QString() : framework::FormatarDocumentoCadastro(e.Documento),
         e.Telefone.isEmpty() ? QString() : framework::FormatarTelefone(e.Telefone)});
    r->Dados.Add(empresa);
    const TNotaEspelhoNFSaida& n = Dados.Nota;
    QString rotulo, documento;
    DocumentoCliente(n.DocumentoCliente, rotulo, documento);
    // The order of this list is the order of the row below. It is easy to misplace an amount, as
    // the note total comes before the product total and the ST value closes the amounts.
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
    const auto m = [](const Currency& c) { return QVariant::fromValue(c); };
    // The calc fields pad with zeros on the left: number 1234 becomes 000001234, series 1 becomes
    // 001 and client 57 becomes 000057. Longer numbers are kept whole, not cut.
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
    // The name must equal the dataset name given to the items band in Definicao, whose columns use
    // bare field names without a prefix.
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("DBNFSaidaItemEspelho"),
        QStringList{
            "NFSI_IDPRODUTO",      "PROD_DESCRICAO",  "PROD_CODNCM",      "NFSI_IDCFOP",
            "NFSI_IDUNIDADE",      "NFSI_QUANTIDADE", "NFSI_VLRUNITARIO", "NFSI_VLRDESCONTO",
            "NFSI_VLRTOTAL",       "VLRBASEICMS",     "VLRICMS",          "NFSI_ST_VLRBASEICMS",
            "NFSI_ST_VLRICMS",     "NFSI_FRETE",      "NFSI_SEGURO",      "NFSI_DESPESAS",
            "NFSI_IPI_VLRIMPOSTO", "CST_PIS",         "COFINS_PIS",       "NFSI_VLRALIQUOTA",
            "calcCodigo"});
    // One row per item, in the order received; a note without items leaves the dataset empty. The
    // code is padded to six digits, so 42 shows as 000042, while its column is measured for ten.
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

TfrmPreviaEspelhoNFSaida::TfrmPreviaEspelhoNFSaida(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(
          std::make_shared<TConsultaEspelhoNFSaidaFireDAC>(QStringLiteral("DtmConn_Firebird"))) {
    setObjectName(QStringLiteral("frmPreviaEspelhoNFSaida"));
    setWindowTitle(QString::fromUtf8("Espelho da nota de saída"));
}

// Only stores the key of the note. Nothing is read until CriarRelatorio runs, so a later call
// affects the next report and not one already built.
void TfrmPreviaEspelhoNFSaida::DefinirNota(int Numero, int Serie) {
    FNumero = Numero;
    FSerie = Serie;
}

// Replaces the Firebird query set by the constructor. The pointer must not be null, since
// CriarRelatorio dereferences it without a check.
void TfrmPreviaEspelhoNFSaida::DefinirConsulta(std::shared_ptr<IConsultaEspelhoNFSaida> c) {
    FConsulta = std::move(c);
}

// The number and series are captured by value, so the callback does not depend on this call's
// arguments still existing when it sets the note on the tab.
TfrmPreviaEspelhoNFSaida* TfrmPreviaEspelhoNFSaida::Exibir(int Numero, int Serie) {
    return AbrirPeloMenu<TfrmPreviaEspelhoNFSaida>(
        framework::JanelaPrincipal(), framework::UsuarioSessao(), QStringLiteral("btnMovNFSaida"),
        [Numero, Serie](TfrmPreviaEspelhoNFSaida& aba) { aba.DefinirNota(Numero, Serie); });
}

// Queries the note again on each call, so a new report takes the data as the query returns it at
// that moment.
framework::TRelatorioPtr TfrmPreviaEspelhoNFSaida::CriarRelatorio() {
    return FRelatorio.Carregar(ConsultarEspelhoNFSaida(*FConsulta, FNumero, FSerie));
}

}  // namespace invoicing
