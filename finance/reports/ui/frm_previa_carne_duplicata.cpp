/*
 * Prints instalments as payment slips with a stub, or as trade bills, starting either from chosen
 * receivables or from an outgoing note. The tab remembers one of the two sources, queries it when
 * the report is created and passes the data to the report class. There one routine, Preencher,
 * fills the company and instalment datasets for all four layouts, with flags for their
 * differences. Layouts and data are tied by dataset and field names, and the values by their order
 * in the field lists. A note can also be printed straight through the print dialog, without a tab.
 */
#include "finance/reports/ui/frm_previa_carne_duplicata.h"

#include "finance/reports/ui/passos_relatorio.h"

#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "platform/fxutil/extenso.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/inscricao_estadual.h"
#include "platform/report/display_format.h"
#include "platform/report/report_engine.h"
#include "platform/report/ui/report_printing.h"

namespace finance {

using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;
using platform::report::VAlign;

namespace {

// The 0 in the second part says that the value comes without the punctuation: 89201000 is printed
// as 89.201-000.
const QString kMascaraCEP = QStringLiteral("99.999-999;0;_");
const QString kMascaraFone = platform::report::kMascaraFoneImpressao;
// Slashes with room between them, so that the date can be written by hand on an unpaid slip.
const QString kDataRecebimentoVazia = QStringLiteral("     /      /");

TextStyle Estilo(double pontos, bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return s;
}

// Always passes the Brazilian settings, so the result does not depend on the regional settings of
// the machine.
QString Mascarar(const QString& mascara, const QString& valor) {
    return platform::report::FormatMaskText(mascara, valor,
                                            platform::base::TFormatSettings::Brazilian());
}

// A dotted line down the band between the stub and the slip.
void LinhaPontilhada(platform::report::Band& b, double x, double y1, double y2) {
    // Draws a dash of 0.8 every 2 units and cuts the last one at y2. From 1 to 71 this gives 35
    // dashes, the last from 69 to 69.8.
    for (double y = y1; y < y2; y += 2)
        b.Add(Element::Line(x, y, x, std::min(y + 0.8, y2), 0.2));
}

// A labelled box: the caption small at the top, the value below it.
void Caixa(platform::report::Band& b, double x, double y, double w, double h, const QString& rotulo,
           const QString& valor, const QString& formato = {}, HAlign alinhamento = HAlign::Left) {
    b.Add(Element::Rect(x, y, w, h, 0.2));
    // The inset of 0.8 on both sides keeps the text off the frame. In a box 9 high the value
    // starts at 3.2 and is 5.4 high, so it ends 0.4 above the bottom edge.
    b.Add(Element::Text(x + 0.8, y + 0.4, w - 1.6, 3, rotulo, Estilo(6)));
    // Without a value only the frame and the caption are drawn, which leaves a box to be filled in
    // by hand.
    if (!valor.isEmpty())
        b.Add(Element::Text(x + 0.8, y + 3.2, w - 1.6, h - 3.6, valor, Estilo(9, true))
                  .Format(formato)
                  .Align(alinhamento));
}

// The order is a contract with Preencher, which appends the company's values by position. A name
// added or moved here needs the same change there, or fields print each other's contents.
const QStringList kCamposEmpresa = {
    "EMP_RAZAOSOCIAL", "EMP_NOMEFANTASIA", "EMP_ENDERECO", "EMP_NUMERO",   "EMP_COMPLEMENTO",
    "EMP_BAIRRO",      "EMP_CIDADE",       "EMP_UF",       "EMP_CEP",      "EMP_FONE",
    "EMP_PRACAPGTO",   "EMP_CONDICOES",    "EMP_OBSCARNE", "calc_CNPJCPF", "calc_INSCESTRG",
    "calc_CEP",        "calc_FONE"};

// The same contract for the instalments: 26 names in the order of the values in Preencher, which
// adds calc_NOTASERIE as the 27th. The calc_ fields hold texts prepared for printing beside the
// raw columns.
const QStringList kCamposParcelas = {
    "REC_IDRECEBER",        "REC_NUMDOCUMENTO",  "PARCELA",          "CLI_RAZAOSOCIAL",
    "CLI_CNPJCPF",          "CLI_INSCESTRG",     "CLI_ENDERECO",     "CLI_ENDNUMERO",
    "CLI_ENDCOMPLEMENTO",   "CLI_ENDBAIRRO",     "CLI_ENDCIDADE",    "CLI_ENDUF",
    "CLI_ENDCEP",           "REC_DTEMISSAO",     "REC_DTVENCIMENTO", "REC_VALOR",
    "ValorPorExtenso",      "NumeroNota",        "SerieNota",        "PrimeiraAVista",
    "CodigoVenda",          "calc_CPFCNPJ",      "calc_CEP",         "calc_OBSERVACAO",
    "calc_DATARECEBIMENTO", "calc_VALORRECEBIDO"};

// A missing date goes into the dataset as a null value and not as an invalid date.
QVariant DataOuNulo(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

}  // namespace

// Splits the amount in words into three lines for the note's trade bill, filling the unused space
// with # so that nothing can be added to it. "CEM REAIS" has 9 characters and gets 196 signs. A
// text longer than 205 is not cut; the excess stays on the third line.
QString QuebrarValorPorExtensoNota(const QString& Extenso) {
    QString s = Extenso;
    if (s.size() < 205)
        s += QString(205 - s.size(), QLatin1Char('#'));
    // The first break goes after 67 characters. It takes up two positions itself, so the second
    // belongs at 67 + 2 + 67 = 136, which leaves 205 - 134 = 71 characters for the last line.
    // Changing one number means recalculating the others.
    s.insert(67, QStringLiteral("\r\n"));
    s.insert(136, QStringLiteral("\r\n"));
    return s;
}

// Labels the document by its number of digits: more than 11 is a CNPJ, anything shorter a CPF. So
// 11222333000181, with 14 digits, prints as "CNPJ: 11.222.333/0001-81". A blank document gives an
// empty text, without the label.
QString TextoCPFCNPJCarne(const QString& Documento) {
    const QString digitos = framework::ExtrairDigitos(Documento);
    if (Documento.trimmed().isEmpty())
        return {};
    if (digitos.size() > 11)
        return QStringLiteral("CNPJ: ") + platform::fxutil::FormatarCNPJ(digitos);
    return QStringLiteral("CPF: ") + platform::fxutil::FormatarCPF(digitos);
}

// Builds one band per instalment, with the stub on the left and the slip on the right repeating
// its figures. Nota selects the dataset, how the document is numbered and whether the instalment
// is shown. The name set here matters too: Preencher recognises the note's slips by it.
platform::report::ReportDefinition TdmRelatoriosCarneDuplicata::Carne(bool Nota) {
    platform::report::ReportDefinition r;
    r.name = Nota ? QStringLiteral("CarneNota") : QStringLiteral("Carne");
    r.page.marginLeft = 10;
    r.page.marginRight = 10;
    r.page.marginTop = 3;
    r.page.marginBottom = 3;
    platform::report::DataBand parcelas;
    parcelas.dataset =
        Nota ? QStringLiteral("DBNFSaidaDuplicata") : QStringLiteral("DBCONTARCarne");
    platform::report::Band& b = parcelas.detail;
    b.height = 73;
    // A note's slip shows the document number as stored; a receivable shows its own id filled to
    // six digits, so 12 prints as 000012.
    const QString documento =
        Nota ? QStringLiteral("[REC_NUMDOCUMENTO]") : QStringLiteral("[REC_IDRECEBER]");
    const QString formatoDocumento = Nota ? QString() : QStringLiteral("000000");
    // Empty for receivables, which makes Caixa draw the instalment box without a value, on the
    // stub and on the slip.
    const QString parcela = Nota ? QStringLiteral("[PARCELA]") : QString();
    // The stub the customer keeps.
    const double ls = 46;
    Caixa(b, 0, 2, ls, 9, QStringLiteral("Documento"), documento, formatoDocumento);
    Caixa(b, 0, 11, ls, 9, QStringLiteral("Parcela"), parcela);
    Caixa(b, 0, 20, ls, 9, QString::fromUtf8("Emissão"), QStringLiteral("[REC_DTEMISSAO]"),
          QStringLiteral("dd/mm/yyyy"));
    Caixa(b, 0, 29, ls, 9, QStringLiteral("Vencimento"), QStringLiteral("[REC_DTVENCIMENTO]"),
          QStringLiteral("dd/mm/yyyy"));
    Caixa(b, 0, 38, ls, 9, QStringLiteral("Valor R$"), QStringLiteral("[REC_VALOR]"),
          QStringLiteral(",0.00"), HAlign::Right);
    Caixa(b, 0, 47, ls, 11, QStringLiteral("Data Recebimento"),
          QStringLiteral("[calc_DATARECEBIMENTO]"));
    Caixa(b, 0, 58, ls, 12, QStringLiteral("Valor Recebido R$"),
          QStringLiteral("[calc_VALORRECEBIDO]"));
    // Runs at 50, midway between the end of the stub at 46 and the start of the slip at 54.
    LinhaPontilhada(b, 50, 1, 71);
    // The slip.
    const double x = 54;
    // The slip takes the rest of the 190 wide band, 136, and its widths below derive from this;
    // moving x shifts and resizes the slip as a whole.
    const double w = 190 - x;
    b.Add(Element::Text(x, 2, w, 6, QStringLiteral("[DBEmpresa.EMP_NOMEFANTASIA]"),
                        Estilo(11, true)));
    b.Add(Element::Text(x, 8, w, 4,
                        QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                                       "[DBEmpresa.EMP_COMPLEMENTO] - [DBEmpresa.EMP_BAIRRO] - CEP "
                                       "[DBEmpresa.calc_CEP] - [DBEmpresa.EMP_CIDADE] - "
                                       "[DBEmpresa.EMP_UF]"),
                        Estilo(7)));
    b.Add(Element::Text(x, 12, w, 4, QStringLiteral("Telefone: [DBEmpresa.calc_FONE]"), Estilo(7)));
    b.Add(Element::Rect(x, 17, w, 13, 0.2));
    b.Add(Element::Text(x + 1, 18, 14, 4, QStringLiteral("Cliente:"), Estilo(7, true)));
    // The name ends at 143 and the document starts at 144, so a long name cannot run into it.
    b.Add(
        Element::Text(x + 15, 18, w - 62, 4, QStringLiteral("[CLI_RAZAOSOCIAL]"), Estilo(8, true)));
    b.Add(Element::Text(x + w - 46, 18, 45, 4, QStringLiteral("[calc_CPFCNPJ]"), Estilo(8))
              .Align(HAlign::Right));
    b.Add(Element::Text(x + 1, 23, w - 2, 6,
                        QStringLiteral("[CLI_ENDERECO], [CLI_ENDNUMERO] [CLI_ENDCOMPLEMENTO] - "
                                       "[CLI_ENDBAIRRO] - [CLI_ENDCIDADE] - [CLI_ENDUF] - CEP "
                                       "[calc_CEP]"),
                        Estilo(7)));
    // Seven boxes of equal width, 136 / 7 or about 19.4 each; an eighth box would need a new
    // divisor.
    const double c = w / 7;
    Caixa(b, x, 31, c, 10, QStringLiteral("Documento"), documento, formatoDocumento);
    Caixa(b, x + c, 31, c, 10, QStringLiteral("Parcela"), parcela);
    Caixa(b, x + 2 * c, 31, c, 10, QString::fromUtf8("Emissão"), QStringLiteral("[REC_DTEMISSAO]"),
          QStringLiteral("dd/mm/yyyy"));
    Caixa(b, x + 3 * c, 31, c, 10, QStringLiteral("Vencimento"),
          QStringLiteral("[REC_DTVENCIMENTO]"), QStringLiteral("dd/mm/yyyy"));
    Caixa(b, x + 4 * c, 31, c, 10, QStringLiteral("Valor R$"), QStringLiteral("[REC_VALOR]"),
          QStringLiteral(",0.00"), HAlign::Right);
    Caixa(b, x + 5 * c, 31, c, 10, QStringLiteral("Data Recebim."),
          QStringLiteral("[calc_DATARECEBIMENTO]"));
    // Deliberately has no value: the interest is only known when the customer pays.
    Caixa(b, x + 6 * c, 31, c, 10, QStringLiteral("Juros R$"), QString());
    // Remarks on the left, 96 wide, and the amount received on the right, the last 40 of the slip.
    b.Add(Element::Rect(x, 42, w - 40, 28, 0.2));
    b.Add(Element::Text(x + 1, 42.5, 40, 3, QString::fromUtf8("Observações"), Estilo(6)));
    b.Add(Element::Text(x + 1, 46, w - 42, 23, QStringLiteral("[calc_OBSERVACAO]"), Estilo(8)));
    // back() is the element just added, so this line must directly follow its Add. The remarks may
    // need several lines, which requires wrapping.
    b.elements.back().style.wordWrap = true;
    Caixa(b, x + w - 40, 42, 40, 28, QStringLiteral("Valor Receb. R$"),
          QStringLiteral("[calc_VALORRECEBIDO]"));
    r.masters.push_back(std::move(parcelas));
    return r;
}

// Builds one trade bill per instalment. Nota selects the dataset and the wording of a few
// captions, and swaps the id of the receivable for the note's number and series.
platform::report::ReportDefinition TdmRelatoriosCarneDuplicata::Duplicata(bool Nota) {
    platform::report::ReportDefinition r;
    r.name = Nota ? QStringLiteral("DuplicataNota") : QStringLiteral("Duplicata");
    r.page.marginLeft = 10;
    r.page.marginRight = 10;
    r.page.marginTop = 0;
    r.page.marginBottom = 0;
    platform::report::DataBand parcelas;
    parcelas.dataset =
        Nota ? QStringLiteral("DBNFSaidaDuplicata") : QStringLiteral("DBCONTARDuplicata");
    platform::report::Band& b = parcelas.detail;
    // With no margin at the top or bottom, two bands of 148 take 296 and fit in the 297 of an
    // upright A4 page. A higher band would leave one bill per page.
    b.height = 148;
    // Along the left edge: the issuer's signature.
    b.Add(Element::Rect(0, 4, 9, 138, 0.2));
    // Two rotated columns side by side in the narrow box: the company's name and, 4 further right,
    // the caption for the signature.
    b.Add(Element::Text(0.5, 5, 4, 136, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"),
                        Estilo(7, true))
              .Rotated(90)
              .Align(HAlign::Center));
    b.Add(Element::Text(4.5, 5, 4, 136, QStringLiteral("ASSINATURA DO EMITENTE"), Estilo(6))
              .Rotated(90)
              .Align(HAlign::Center));
    const double x = 11;
    const double w = 190 - x;
    // Header.
    b.Add(Element::Text(x, 5, 105, 6, QStringLiteral("[DBEmpresa.EMP_NOMEFANTASIA]"),
                        Estilo(12, true)));
    b.Add(Element::Text(x, 11, 105, 8,
                        QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                                       "[DBEmpresa.EMP_COMPLEMENTO] - [DBEmpresa.EMP_BAIRRO] - CEP "
                                       "[DBEmpresa.calc_CEP]"),
                        Estilo(7)));
    // Applies to the address just added, which has a height of 8 so that it can take a second
    // line.
    b.elements.back().style.wordWrap = true;
    b.Add(Element::Text(x + 107, 5, w - 107, 4, QStringLiteral("CNPJ : [DBEmpresa.calc_CNPJCPF]"),
                        Estilo(7))
              .Align(HAlign::Right));
    b.Add(Element::Text(x + 107, 9, w - 107, 4,
                        QString::fromUtf8("Inscrição Estadual : [DBEmpresa.calc_INSCESTRG]"),
                        Estilo(7))
              .Align(HAlign::Right));
    b.Add(Element::Text(x + 107, 13, w - 107, 4,
                        QStringLiteral("[DBEmpresa.EMP_CIDADE] - [DBEmpresa.EMP_UF]"), Estilo(7))
              .Align(HAlign::Right));
    // The date format works on the field inside the text; only the note's layout puts a caption
    // before it.
    b.Add(Element::Text(x, 20, 60, 5,
                        Nota ? QString::fromUtf8("Emissão: [REC_DTEMISSAO]")
                             : QStringLiteral("[REC_DTEMISSAO]"),
                        Estilo(9))
              .Format(QStringLiteral("dd/mm/yyyy")));
    b.Add(Element::Text(x + 60, 19, w - 60, 7, QStringLiteral("DUPLICATA"), Estilo(14, true))
              .Align(HAlign::Right));
    // The bill's figures and the bank's box.
    const double wd = 128;
    b.Add(Element::Rect(x, 27, wd, 18, 0.3));
    b.Add(Element::Text(x, 27.5, wd, 4, QStringLiteral("DUPLICATA"), Estilo(7, true))
              .Align(HAlign::Center));
    // Five equal boxes of 128 / 5 = 25.6 in the frame of the figures.
    const double c = wd / 5;
    // A note is identified by number and series, already joined in calc_NOTASERIE; a receivable by
    // its id filled to nine digits, so 12 prints as 000000012.
    if (Nota)
        Caixa(b, x, 32, c, 13, QStringLiteral("Nota fiscal/Série"),
              QStringLiteral("[calc_NOTASERIE]"));
    else
        Caixa(b, x, 32, c, 13, QString::fromUtf8("Título Número"),
              QStringLiteral("[REC_IDRECEBER]"), QStringLiteral("000000000"));
    Caixa(b, x + c, 32, c, 13, QStringLiteral("Valor R$"), QStringLiteral("[REC_VALOR]"),
          QStringLiteral(",0.00"), HAlign::Right);
    Caixa(b, x + 2 * c, 32, c, 13, QStringLiteral("Parcela"), QStringLiteral("[PARCELA]"));
    Caixa(b, x + 3 * c, 32, c, 13, QStringLiteral("Documento"),
          QStringLiteral("[REC_NUMDOCUMENTO]"));
    Caixa(b, x + 4 * c, 32, c, 13, QStringLiteral("VENCIMENTO"),
          QStringLiteral("[REC_DTVENCIMENTO]"), QStringLiteral("dd/mm/yyyy"));
    // Takes what is left beside the figures, 179 - 128 - 2 = 49, and stays empty below its caption
    // for the bank to use.
    b.Add(Element::Rect(x + wd + 2, 27, w - wd - 2, 18, 0.3));
    b.Add(Element::Text(x + wd + 3, 28, w - wd - 4, 8,
                        QString::fromUtf8("PARA USO DA INSTITUIÇÃO FINANCEIRA"), Estilo(6, true))
              .Align(HAlign::Center));
    b.elements.back().style.wordWrap = true;
    // The runs of blanks are the spaces for writing in the discount by hand, so they must not be
    // shortened.
    b.Add(Element::Text(
        x, 47, w, 4,
        QString::fromUtf8("DESCONTO DE :           % sobre                                   até"),
        Estilo(8)));
    b.Add(Element::Text(x, 52, w, 4, QStringLiteral("COND. ESPECIAIS : [DBEmpresa.EMP_CONDICOES]"),
                        Estilo(8)));
    // The drawee.
    b.Add(Element::Rect(x, 57, w, 33, 0.3));
    const double r0 = x + 1;
    const double v0 = x + 30;
    // Prints one row of the drawee's box, the caption at 12 and the value from 41 on. The value is
    // 148 wide and so ends at 189, just inside the frame at 190. Rows are set 5 apart by the calls
    // below.
    auto linha = [&](double y, const QString& rotulo, const QString& valor) {
        b.Add(Element::Text(r0, y, 29, 4, rotulo, Estilo(7, true)));
        b.Add(Element::Text(v0, y, w - 31, 4, valor, Estilo(8)));
    };
    linha(58, QStringLiteral("SACADO"), QStringLiteral("[CLI_RAZAOSOCIAL]"));
    // In the note's layout the document and registration arrive already formatted from Preencher;
    // for receivables they are printed as stored and without a caption for the registration.
    linha(63, QStringLiteral("CPF / CNPJ"),
          Nota ? QStringLiteral("[CLI_CNPJCPF]          Insc.Est. / RG : [CLI_INSCESTRG]")
               : QStringLiteral("[CLI_CNPJCPF]          [CLI_INSCESTRG]"));
    linha(68, QString::fromUtf8("ENDEREÇO"),
          QStringLiteral("[CLI_ENDERECO], [CLI_ENDNUMERO] [CLI_ENDCOMPLEMENTO] - [CLI_ENDBAIRRO]"));
    linha(73, QString::fromUtf8("MUNICÍPIO"),
          Nota ? QStringLiteral("[CLI_ENDCIDADE]          ESTADO : [CLI_ENDUF]          CEP : "
                                "[calc_CEP]")
               : QStringLiteral("[CLI_ENDCIDADE] - [CLI_ENDUF]          CEP : [calc_CEP]"));
    linha(78, QString::fromUtf8("PRAÇA DE PAGTO."), QStringLiteral("[DBEmpresa.EMP_PRACAPGTO]"));
    // The amount in words.
    b.Add(Element::Rect(x, 92, w, 17, 0.3));
    b.Add(Element::Text(x + 1, 92.5, 40, 3, QStringLiteral("VALOR POR EXTENSO"), Estilo(6, true)));
    b.Add(Element::Text(x + 1, 96, w - 2, 13, QStringLiteral("[ValorPorExtenso]"), Estilo(8)));
    // Lets a long amount run over several lines in the box. For notes the text already carries its
    // own breaks at fixed positions.
    b.elements.back().style.wordWrap = true;
    // The acceptance.
    b.Add(Element::Text(
        x, 111, w, 9,
        QString::fromUtf8("Reconheço(emos) a exatidão desta duplicata de venda mercantil / "
                          "prestação de serviços, na importância acima que pagarei(emos) à "
                          "[DBEmpresa.EMP_RAZAOSOCIAL], ou à sua ordem na praça e vencimento "
                          "indicados."),
        Estilo(8)));
    // The sentence includes the company's name, whose length varies, so it has to wrap within its
    // 9 units of height.
    b.elements.back().style.wordWrap = true;
    b.Add(Element::Text(x, 126, 50, 4, QStringLiteral("DATA DO ACEITE"), Estilo(7, true)));
    // Blank date for the drawee to fill in when accepting the bill.
    b.Add(Element::Text(x, 132, 50, 4, QStringLiteral("          /          /"), Estilo(9)));
    b.Add(Element::Line(x + 70, 135, x + w, 135, 0.2));
    b.Add(Element::Text(x + 70, 136, w - 70, 4, QStringLiteral("[CLI_RAZAOSOCIAL]"), Estilo(8))
              .Align(HAlign::Center));
    // A thin rule across the full width, 2 above the end of the band, separates one bill from the
    // next.
    b.Add(Element::Line(0, 146, 190, 146, 0.1));
    r.masters.push_back(std::move(parcelas));
    return r;
}

// Fills the datasets for all four reports. Extenso asks for the amount in words, and LayoutNota
// applies the formatting of the note's trade bill. Def supplies the dataset name and must contain
// at least one master band.
framework::TRelatorioPtr TdmRelatoriosCarneDuplicata::Preencher(
    const TDadosCarneDuplicata& d, bool Extenso, bool LayoutNota,
    platform::report::ReportDefinition Def, const QString& Nome) const {
    const TEmpresaCarneDuplicata& e = d.Empresa;
    auto empresa = std::make_shared<ReportDataset>(QStringLiteral("DBEmpresa"), kCamposEmpresa);
    // By position, in the order of kCamposEmpresa. The postal code and telephone go in twice, raw
    // and masked. The state is needed for the state registration because its format differs from
    // state to state.
    empresa->AppendRow({e.RazaoSocial, e.NomeFantasia, e.Endereco, e.Numero, e.Complemento,
                        e.Bairro, e.Cidade, e.UF, e.CEP, e.Fone, e.PracaPagamento, e.Condicoes,
                        e.ObsCarne, framework::FormatarDocumentoCadastro(e.CNPJCPF),
                        platform::fxutil::FormatarIE(e.InscricaoEstadual, e.UF),
                        Mascarar(kMascaraCEP, e.CEP), Mascarar(kMascaraFone, e.Fone)});
    QStringList campos = kCamposParcelas;
    campos << QStringLiteral("calc_NOTASERIE");
    // Takes the name from the band itself, so the data is found whichever layout was passed in.
    auto parcelas = std::make_shared<ReportDataset>(Def.masters.front().dataset, campos);
    // True for both reports of a note. The slips are recognised by name because CarregarCarneNota
    // passes LayoutNota as false.
    const bool carneNota = LayoutNota || Def.name == QStringLiteral("CarneNota");
    for (const TParcelaCarneDuplicata& p : d.Parcelas) {
        QString extenso;
        // Stays empty for the slips, whose layout does not print the amount in words.
        if (Extenso)
            extenso = platform::fxutil::ValorPorExtenso(p.Valor);
        QString documento = p.CNPJCPF;
        QString inscricao = p.InscricaoEstadual;
        if (LayoutNota) {
            // More than 11 digits means a company, whose registration gets the mask of its state.
            // For a person the text is left as it is, since the layout uses the same place for the
            // identity card number.
            if (framework::ExtrairDigitos(p.CNPJCPF).size() > 11)
                inscricao = platform::fxutil::FormatarIE(inscricao, p.UF);
            documento = framework::FormatarDocumentoCadastro(p.CNPJCPF);
            // Must come after the amount has been written out, because padding and breaks depend
            // on its length.
            extenso = QuebrarValorPorExtensoNota(extenso);
        }
        // A note's single instalment is paid in cash when the note is issued.
        const bool aVista = carneNota && p.Parcela == QStringLiteral("01/01");
        // By position, in the order of kCamposParcelas plus the note and series. An instalment
        // "01/01" of a note gets the cash remark, its issue date and "A VISTA"; "01/02" gets the
        // company's remark and blanks to fill in. The last value pads with zeros: note 123, series
        // 1 becomes 000000123/001.
        parcelas->AppendRow(
            {p.Titulo,
             p.Documento,
             p.Parcela,
             p.RazaoSocial,
             documento,
             inscricao,
             p.Endereco,
             p.Numero,
             p.Complemento,
             p.Bairro,
             p.Cidade,
             p.UF,
             p.CEP,
             DataOuNulo(p.Emissao),
             DataOuNulo(p.Vencimento),
             QVariant::fromValue(p.Valor),
             extenso,
             p.Nota,
             p.Serie,
             p.PrimeiraAVista,
             p.CodigoVenda,
             TextoCPFCNPJCarne(p.CNPJCPF),
             Mascarar(kMascaraCEP, p.CEP),
             aVista ? QStringLiteral("PRIMEIRA PARCELA PAGAMENTO A VISTA.") : e.ObsCarne,
             aVista ? p.Emissao.toString(QStringLiteral("dd/MM/yyyy")) : kDataRecebimentoVazia,
             aVista ? QStringLiteral("A VISTA") : QString(),
             QStringLiteral("%1/%2")
                 .arg(p.Nota, 9, 10, QLatin1Char('0'))
                 .arg(p.Serie, 3, 10, QLatin1Char('0'))});
    }
    auto relatorio = std::make_shared<framework::TRelatorio>();
    // Moved only now because the name and the bands of Def are read further up.
    relatorio->Definicao = std::move(Def);
    relatorio->Dados.Add(empresa).Add(parcelas);
    leiaute::NomearRelatorio(*relatorio, QString(), Nome);
    return relatorio;
}

// Reports for receivables: only the trade bill asks for the amount in words, and neither uses the
// note's formatting.
framework::TRelatorioPtr TdmRelatoriosCarneDuplicata::Carregar(const TDadosCarneDuplicata& d,
                                                               bool Dup) const {
    return Dup ? Preencher(d, true, false, Duplicata(false), QStringLiteral("Duplicata"))
               : Preencher(d, false, false, Carne(false), QString::fromUtf8("Carnê"));
}

// LayoutNota stays false, so document and registration remain as stored; the cash treatment of a
// single instalment still applies through the layout's name.
framework::TRelatorioPtr TdmRelatoriosCarneDuplicata::CarregarCarneNota(
    const TDadosCarneDuplicata& d) const {
    return Preencher(d, false, false, Carne(true), QString::fromUtf8("Carnê"));
}

// The one report that uses both flags: the amount in words, padded and broken into lines, and the
// formatted documents.
framework::TRelatorioPtr TdmRelatoriosCarneDuplicata::CarregarDuplicataNota(
    const TDadosCarneDuplicata& d) const {
    return Preencher(d, true, true, Duplicata(true), QStringLiteral("Duplicata"));
}

TfrmPreviaCarneDuplicata::TfrmPreviaCarneDuplicata(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_shared<TConsultaCarneDuplicataFireDAC>()) {
    setObjectName(QStringLiteral("frmPreviaCarneDuplicata"));
    setWindowTitle(QString::fromUtf8("Carnê de títulos a receber"));
}

// Replaces the source for the next report. CriarRelatorio dereferences it without a check, so it
// must not be null.
void TfrmPreviaCarneDuplicata::DefinirConsulta(
    std::shared_ptr<TConsultaCarneDuplicataFireDAC> Consulta) {
    FConsulta = std::move(Consulta);
}

// Selects receivables as the source. The note number has to go back to 0, because CriarRelatorio
// decides by it and would otherwise go on printing the note set earlier on the same tab.
void TfrmPreviaCarneDuplicata::DefinirTitulos(const QVector<qint64>& Codigos, bool Duplicata) {
    FCodigos = Codigos;
    FDuplicata = Duplicata;
    FNumeroNota = 0;
    FSerieNota = 0;
    setWindowTitle(Duplicata ? QString::fromUtf8("Duplicata de títulos a receber")
                             : QString::fromUtf8("Carnê de títulos a receber"));
}

// Selects a note as the source and drops the chosen receivables. Numero must be at least 1; with a
// lower number CriarRelatorio would take the path of the receivables with an empty list.
void TfrmPreviaCarneDuplicata::DefinirNota(int Numero, int Serie, bool Duplicata) {
    FCodigos.clear();
    FNumeroNota = Numero;
    FSerieNota = Serie;
    FDuplicata = Duplicata;
    setWindowTitle(Duplicata ? QString::fromUtf8("Duplicata da nota de saída")
                             : QString::fromUtf8("Carnê da nota de saída"));
}

// Queries on each call and picks the source by the note number: 1 or more means a note, 0 the
// chosen receivables.
framework::TRelatorioPtr TfrmPreviaCarneDuplicata::CriarRelatorio() {
    TDadosCarneDuplicata dados;
    if (FNumeroNota >= 1) {
        ConsultarCarneDuplicataNota(*FConsulta, FNumeroNota, FSerieNota, dados);
        return FDuplicata ? FRelatorios.CarregarDuplicataNota(dados)
                          : FRelatorios.CarregarCarneNota(dados);
    }
    ConsultarCarneDuplicataTitulos(*FConsulta, FCodigos, dados);
    return FRelatorios.Carregar(dados, FDuplicata);
}

// Opens the tab under the rights of the receivables menu. An empty selection is refused before any
// tab is opened.
TfrmPreviaCarneDuplicata* TfrmPreviaCarneDuplicata::Exibir(const QVector<qint64>& Codigos,
                                                           bool Duplicata) {
    if (Codigos.isEmpty())
        throw framework::EArgumentException(
            QString::fromUtf8("Selecione os títulos para imprimir."));
    // The callback holds its own copies of the codes and the choice, so it does not depend on the
    // caller's variables.
    return AbrirPeloMenu<TfrmPreviaCarneDuplicata>(
        framework::JanelaPrincipal(), framework::UsuarioSessao(), kMenuContasReceber,
        [Codigos, Duplicata](TfrmPreviaCarneDuplicata& aba) {
            aba.DefinirTitulos(Codigos, Duplicata);
        });
}

// The same for a note, but under the rights of the outgoing notes menu, so a user needs no access
// to the receivables to print from there.
TfrmPreviaCarneDuplicata* TfrmPreviaCarneDuplicata::ExibirNota(int Numero, int Serie,
                                                               bool Duplicata) {
    return AbrirPeloMenu<TfrmPreviaCarneDuplicata>(
        framework::JanelaPrincipal(), framework::UsuarioSessao(), QStringLiteral("btnMovNFSaida"),
        [Numero, Serie, Duplicata](TfrmPreviaCarneDuplicata& aba) {
            aba.DefinirNota(Numero, Serie, Duplicata);
        });
}

// Queries and lays out a note's report without using the state of a tab. The source comes in as an
// interface, so any implementation can supply the data.
framework::TRelatorioPtr TfrmPreviaCarneDuplicata::PrepararNota(
    IConsultaCarneDuplicataNota& Consulta, int Numero, int Serie, bool Duplicata) {
    TDadosCarneDuplicata dados;
    ConsultarCarneDuplicataNota(Consulta, Numero, Serie, dados);
    TdmRelatoriosCarneDuplicata relatorios;
    framework::TRelatorioPtr r =
        Duplicata ? relatorios.CarregarDuplicataNota(dados) : relatorios.CarregarCarneNota(dados);
    // Only the layout step is covered: an error there becomes one message about preparing the
    // print, while errors from the query above reach the caller with their own text.
    try {
        r->Preparado = std::make_shared<platform::report::PreparedReport>(
            platform::report::PrepareReport(r->Definicao, r->Dados));
    } catch (const std::exception&) {
        throw framework::EInvalidOpException(kMsgPrepararImpressaoNota);
    }
    return r;
}

// Prints with its own query object and no tab. If the query or the preparation throws, the print
// dialog is never shown.
void TfrmPreviaCarneDuplicata::ImprimirNota(int Numero, int Serie, bool Duplicata) {
    TConsultaCarneDuplicataFireDAC consulta;
    const framework::TRelatorioPtr r = PrepararNota(consulta, Numero, Serie, Duplicata);
    // PrepararNota has filled Preparado whenever it returns, so it can be dereferenced here.
    platform::report::PrintReportWithDialog(*r->Preparado, framework::JanelaPrincipal());
}

}  // namespace finance
