/*
 * Builds the page of a bank slip: a receipt above and a clearing slip below, both on one detail
 * band. Two item tables and two rule tables hold names, captions, fields and positions in design
 * units, counted from the top of their own half. Definicao runs them through AdicionarItens and
 * AdicionarReguas, which convert to millimetres and shift the lower half down by the height of the
 * upper. The result holds no slip data: items refer to fields as [NAME], Campos lists those names,
 * and parts that depend on a value carry a print condition.
 */
#include "banking/boletofc/core/layout_boleto.h"

#include <cmath>

namespace banking::layout_boleto {

using platform::report::Band;
using platform::report::BandContext;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDefinition;

namespace {

// Short names keep the table rows readable: E is left, C centre, D right. A row reads name,
// caption, field, x, y, width, height, letter height, alignment, bold, font and, for logo, barcode
// and QR code, the type. Caption and field are alternatives; a row with neither, such as
// Recibo.Quantidade, is an empty cell. Height 0 means one line, sized from the letter height.
constexpr HAlign E = HAlign::Left;
constexpr HAlign C = HAlign::Center;
constexpr HAlign D = HAlign::Right;
constexpr TFonte A = TFonte::Arial;
constexpr TFonte CN = TFonte::CourierNew;

// Captions 8 units high, data 12, the bank number 30 bold.
const std::vector<TItem> kBanda1 = {
    {"Recibo.Logo", nullptr, "LOGO", 1, 3, 179, 38, 0, E, false, A, TTipo::Logo},
    {"Recibo.Banco", nullptr, "BANCO", 184, 12, 102, 0, 30, C, true, A},
    {"Recibo.lblRecibo", "Recibo do Pagador", nullptr, 289, 19, 465, 0, 16, D, false, A},
    {"Recibo.lblLocalPagamento", "Local de Pagamento", nullptr, 4, 45, 200, 0, 8, E, false, A},
    {"Recibo.LocalPagamento", nullptr, "LOCALPAGAMENTO", 9, 54, 557, 0, 9, E, false, A},
    {"Recibo.lblBeneficiario", "Beneficiário", nullptr, 4, 73, 44, 0, 8, E, false, A},
    {"Recibo.Beneficiario", nullptr, "CEDENTE", 49, 72, 519, 0, 9, E, false, A},
    {"Recibo.EnderecoBeneficiario", nullptr, "ENDERECOCEDENTE", 51, 83, 503, 22, 9, E, false, A},
    {"Recibo.lblDataDocumento", "Data do Documento", nullptr, 4, 107, 120, 0, 8, E, false, A},
    {"Recibo.DataDocumento", nullptr, "DATADOCUMENTO", 4, 116, 120, 0, 12, C, false, A},
    {"Recibo.lblNumeroDocumento", "Numero do Documento", nullptr, 127, 107, 122, 0, 8, E, false, A},
    {"Recibo.NumeroDocumento", nullptr, "NUMERODOCUMENTO", 127, 117, 122, 0, 12, C, false, A},
    {"Recibo.lblEspecieDoc", "Especie Doc.", nullptr, 252, 107, 68, 0, 8, E, false, A},
    {"Recibo.EspecieDoc", nullptr, "ESPECIEDOC", 252, 117, 68, 0, 12, C, false, A},
    {"Recibo.lblAceite", "Aceite", nullptr, 322, 106, 66, 0, 8, E, false, A},
    {"Recibo.Aceite", nullptr, "ACEITE", 322, 117, 66, 0, 12, C, false, A},
    {"Recibo.lblDataProcessamento", "Data do Processamento", nullptr, 399, 107, 124, 0, 8, E, false,
     A},
    {"Recibo.DataProcessamento", nullptr, "DATAPROCESSAMENTO", 399, 116, 124, 0, 12, C, false, A},
    {"Recibo.lblUsoBanco", "Uso do Banco", nullptr, 4, 131, 120, 0, 8, E, false, A},
    {"Recibo.UsoBanco", nullptr, "USOBANCO", 4, 141, 120, 0, 12, C, false, A},
    {"Recibo.lblCarteira", "Carteira", nullptr, 127, 131, 58, 0, 8, E, false, A},
    {"Recibo.Carteira", nullptr, "CARTEIRA", 127, 140, 58, 0, 12, C, false, A},
    {"Recibo.lblEspecie", "Especie", nullptr, 188, 131, 58, 0, 8, E, false, A},
    {"Recibo.Especie", nullptr, "ESPECIE", 190, 141, 58, 0, 12, C, false, A},
    {"Recibo.lblQuantidade", "Quantidade", nullptr, 252, 131, 140, 0, 8, E, false, A},
    {"Recibo.Quantidade", nullptr, nullptr, 252, 141, 140, 0, 12, E, false, A},
    {"Recibo.lblValor", "Valor", nullptr, 399, 135, 124, 0, 8, E, false, A},
    {"Recibo.Valor", nullptr, nullptr, 399, 145, 124, 0, 12, E, false, A},
    {"Recibo.lblInstrucoes", "Instruções (Texto de responsabilidade do beneficiário.)", nullptr, 4,
     161, 560, 0, 8, E, false, A},
    {"Recibo.Instrucoes", nullptr, "INSTRUCOES", 4, 171, 560, 96, 9, E, false, CN},
    {"Recibo.lblVencimento", "Vencimento", nullptr, 574, 50, 172, 0, 8, E, false, A},
    {"Recibo.Vencimento", nullptr, "VENCIMENTO", 575, 57, 172, 0, 12, D, true, A},
    {"Recibo.lblCodigoBeneficiario", "Agência / Código Beneficiário", nullptr, 574, 74, 172, 0, 8,
     E, false, A},
    {"Recibo.CodigoBeneficiario", nullptr, "CODIGOCEDENTE", 575, 87, 172, 0, 12, D, false, A},
    {"Recibo.lblNossoNumero", "Nosso Número", nullptr, 574, 106, 172, 0, 8, E, false, A},
    {"Recibo.NossoNumero", nullptr, "NOSSONUMERO", 575, 115, 172, 0, 12, D, false, A},
    {"Recibo.lblValorDocumento", "( = ) Valor do Documento", nullptr, 574, 133, 172, 0, 8, E, false,
     A},
    {"Recibo.ValorDocumento", nullptr, "VALORDOCUMENTO", 575, 144, 172, 0, 12, D, true, A},
    {"Recibo.lblDesconto", "( - ) Desconto", nullptr, 573, 162, 172, 0, 8, E, false, A},
    {"Recibo.Desconto", nullptr, nullptr, 575, 170, 172, 0, 12, D, false, A},
    {"Recibo.lblAbatimento", "( - ) Outras Deducoes / Abatimento", nullptr, 575, 187, 172, 0, 8, E,
     false, A},
    {"Recibo.lblMora", "( + ) Mora / Multa / Juros", nullptr, 574, 212, 172, 0, 8, E, false, A},
    {"Recibo.Mora", nullptr, nullptr, 575, 223, 172, 0, 12, D, false, A},
    {"Recibo.lblAcrescimos", "( + ) Outros Acrescimos", nullptr, 575, 240, 172, 0, 8, E, false, A},
    {"Recibo.lblValorCobrado", "( = ) Valor Cobrado", nullptr, 575, 264, 172, 0, 8, E, false, A},
    {"Recibo.ValorCobrado", nullptr, nullptr, 575, 270, 172, 0, 12, D, false, A},
    {"Recibo.lblPagador", "Pagador:", nullptr, 3, 285, 50, 0, 11, E, false, A},
    {"Recibo.Pagador", nullptr, "SACADO", 53, 285, 514, 0, 11, E, false, A},
    {"Recibo.EnderecoPagador", nullptr, "ENDERECOSACADO", 52, 297, 513, 22, 9, E, false, A},
    {"Recibo.lblCpfCnpj", "CPF / CNPJ", nullptr, 573, 292, 181, 0, 8, E, false, A},
    {"Recibo.DocumentoPagador", nullptr, "DOCUMENTOSACADO", 574, 304, 181, 0, 12, E, false, A},
    {"Recibo.lblAvalista", "Beneficiário", nullptr, 3, 321, 69, 0, 11, E, false, A},
    {"Recibo.lblFinal", "Final:", nullptr, 3, 335, 39, 0, 11, E, false, A},
    {"Recibo.Avalista", nullptr, "AVALISTA", 72, 321, 495, 0, 11, E, false, A},
    {"Recibo.EnderecoAvalista", nullptr, "ENDERECOAVALISTA", 42, 335, 526, 0, 9, E, false, A},
    {"Recibo.lblCodigoBaixa", "Código de Baixa", nullptr, 574, 323, 181, 0, 8, E, false, A},
    {"Recibo.CodigoBaixa", nullptr, nullptr, 574, 334, 181, 0, 12, E, false, A},
    {"Recibo.lblAutenticacao", "Autenticação Mecânica", nullptr, 660, 351, 100, 0, 8, E, false, A},
    {"Recibo.Orientacoes", nullptr, "ORIENTACOES", 3, 351, 480, 50, 8, C, false, A},
    {"Recibo.SoftwareHouse", nullptr, "SOFTWAREHOUSE", 3, 392, 209, 0, 8, E, false, A},
};

// The lower half has its own y origin, so y 54 lands at kAlturaBanda1 + 54 on the page. The prefix
// Ficha keeps names distinct from those of the receipt. The QR code needs the gap beside the
// instructions: these end at 3 + 454 = 457, and the symbol runs from 466 to 556, short of the
// column rule at 570.
const std::vector<TItem> kBanda2 = {
    {"Ficha.Logo", nullptr, "LOGO", 4, 11, 179, 38, 0, E, false, A, TTipo::Logo},
    {"Ficha.Banco", nullptr, "BANCO", 186, 18, 80, 0, 30, C, true, A},
    {"Ficha.LinhaDigitavel", nullptr, "LINHADIGITAVEL", 270, 30, 488, 0, 17, E, false, A},
    {"Ficha.lblLocalPagamento", "Local de Pagamento", nullptr, 4, 54, 200, 0, 8, E, false, A},
    {"Ficha.LocalPagamento", nullptr, "LOCALPAGAMENTO", 4, 64, 552, 0, 9, E, false, A},
    {"Ficha.lblVencimento", "Vencimento", nullptr, 574, 59, 172, 0, 8, E, false, A},
    {"Ficha.Vencimento", nullptr, "VENCIMENTO", 574, 67, 172, 0, 12, D, true, A},
    {"Ficha.lblBeneficiario", "Beneficiário", nullptr, 4, 83, 44, 0, 8, E, false, A},
    {"Ficha.Beneficiario", nullptr, "CEDENTE", 48, 82, 518, 0, 9, E, false, A},
    {"Ficha.EnderecoBeneficiario", nullptr, "ENDERECOCEDENTE", 50, 93, 504, 22, 9, E, false, A},
    {"Ficha.lblCodigoBeneficiario", "Agência / Código Beneficiário", nullptr, 574, 85, 172, 0, 8, E,
     false, A},
    {"Ficha.CodigoBeneficiario", nullptr, "CODIGOCEDENTE", 574, 97, 172, 0, 12, D, false, A},
    {"Ficha.lblDataDocumento", "Data do Documento", nullptr, 4, 117, 124, 0, 8, E, false, A},
    {"Ficha.DataDocumento", nullptr, "DATADOCUMENTO", 4, 125, 124, 0, 12, C, false, A},
    {"Ficha.lblNumeroDocumento", "Número do Documento", nullptr, 131, 117, 122, 0, 8, E, false, A},
    {"Ficha.NumeroDocumento", nullptr, "NUMERODOCUMENTO", 131, 125, 122, 0, 12, C, false, A},
    {"Ficha.lblEspecieDoc", "Espécie Doc.", nullptr, 256, 117, 68, 0, 8, E, false, A},
    {"Ficha.EspecieDoc", nullptr, "ESPECIEDOC", 256, 125, 68, 0, 12, C, false, A},
    {"Ficha.lblAceite", "Aceite", nullptr, 329, 116, 66, 0, 8, E, false, A},
    {"Ficha.Aceite", nullptr, "ACEITE", 329, 125, 66, 0, 12, C, false, A},
    {"Ficha.lblDataProcessamento", "Data do Processamento", nullptr, 403, 116, 124, 0, 8, E, false,
     A},
    {"Ficha.DataProcessamento", nullptr, "DATAPROCESSAMENTO", 403, 125, 124, 0, 12, C, false, A},
    {"Ficha.lblNossoNumero", "Nosso Número", nullptr, 574, 117, 172, 0, 8, E, false, A},
    {"Ficha.NossoNumero", nullptr, "NOSSONUMERO", 574, 126, 172, 0, 12, D, false, A},
    {"Ficha.lblUsoBanco", "Uso do Banco", nullptr, 4, 142, 84, 0, 8, E, false, A},
    {"Ficha.UsoBanco", nullptr, "USOBANCO", 4, 152, 84, 0, 12, C, false, A},
    {"Ficha.lblCIP", "CIP", nullptr, 99, 142, 26, 0, 8, E, false, A},
    {"Ficha.CIP", nullptr, "CIP", 99, 152, 26, 0, 12, C, false, A},
    {"Ficha.lblCarteira", "Carteira", nullptr, 131, 142, 58, 0, 8, E, false, A},
    {"Ficha.Carteira", nullptr, "CARTEIRA", 131, 153, 58, 0, 12, C, false, A},
    {"Ficha.lblEspecie", "Espécie Moeda", nullptr, 194, 142, 58, 0, 8, E, false, A},
    {"Ficha.Especie", nullptr, "ESPECIE", 194, 154, 58, 0, 12, C, false, A},
    {"Ficha.lblQuantidade", "Quantidade", nullptr, 256, 142, 140, 0, 8, E, false, A},
    {"Ficha.Quantidade", nullptr, nullptr, 256, 159, 140, 0, 12, E, false, A},
    {"Ficha.lblValor", "Valor", nullptr, 403, 148, 124, 0, 8, E, false, A},
    {"Ficha.Valor", nullptr, nullptr, 403, 158, 124, 0, 12, E, false, A},
    {"Ficha.lblValorDocumento", "( = ) Valor do Documento", nullptr, 574, 144, 172, 0, 8, E, false,
     A},
    {"Ficha.ValorDocumento", nullptr, "VALORDOCUMENTO", 574, 155, 172, 0, 12, D, true, A},
    {"Ficha.lblInstrucoes", "Instruções (Texto de responsabilidade do beneficiário.)", nullptr, 4,
     174, 454, 0, 8, E, false, A},
    {"Ficha.Instrucoes", nullptr, "INSTRUCOES", 3, 184, 454, 95, 9, E, false, CN},
    {"Ficha.QrCode", nullptr, "PIX", 466, 189, 90, 90, 0, C, false, A, TTipo::QrCode},
    {"Ficha.lblDesconto", "( - ) Desconto", nullptr, 574, 175, 172, 0, 8, E, false, A},
    {"Ficha.Desconto", nullptr, nullptr, 650, 179, 96, 0, 12, D, false, A},
    {"Ficha.lblAbatimento", "( - ) Outras Deducoes / Abatimento", nullptr, 574, 193, 172, 0, 8, E,
     false, A},
    {"Ficha.lblMora", "( + ) Mora / Multa / Juros", nullptr, 574, 218, 172, 0, 8, E, false, A},
    {"Ficha.Mora", nullptr, nullptr, 574, 226, 172, 0, 12, D, false, A},
    {"Ficha.lblAcrescimos", "( + ) Outros Acrescimos", nullptr, 574, 242, 172, 0, 8, E, false, A},
    {"Ficha.lblValorCobrado", "( = ) Valor Cobrado", nullptr, 574, 267, 172, 0, 8, E, false, A},
    {"Ficha.ValorCobrado", nullptr, nullptr, 574, 275, 172, 0, 12, D, false, A},
    {"Ficha.lblPagador", "Pagador", nullptr, 3, 290, 50, 0, 9, E, false, A},
    {"Ficha.Pagador", nullptr, "SACADO", 53, 289, 514, 0, 9, E, false, A},
    {"Ficha.EnderecoPagador", nullptr, "ENDERECOSACADO", 53, 298, 511, 22, 9, E, false, A},
    {"Ficha.lblCpfCnpj", "CPF / CNPJ", nullptr, 573, 293, 187, 0, 8, E, false, A},
    {"Ficha.DocumentoPagador", nullptr, "DOCUMENTOSACADO", 573, 302, 187, 0, 12, E, false, A},
    {"Ficha.lblCodigoBaixa", "Código de Baixa", nullptr, 573, 319, 185, 0, 8, E, false, A},
    {"Ficha.CodigoBaixa", nullptr, nullptr, 573, 329, 185, 0, 12, E, false, A},
    {"Ficha.lblAvalista", "Beneficiário", nullptr, 3, 319, 69, 0, 9, E, false, A},
    {"Ficha.lblFinal", "Final:", nullptr, 3, 330, 30, 0, 9, E, false, A},
    {"Ficha.Avalista", nullptr, "AVALISTA", 72, 320, 495, 0, 9, E, false, A},
    {"Ficha.EnderecoAvalista", nullptr, "ENDERECOAVALISTA", 33, 330, 532, 0, 9, E, false, A},
    {"Ficha.lblAutenticacao", "Autenticação Mecânica - Ficha de Compensação", nullptr, 577, 351,
     190, 0, 8, E, false, A},
    // The 432-unit box with a left margin of 5; the symbol is 103 x 13 mm.
    {"Ficha.CodigoBarras", nullptr, "CODIGOBARRAS", 5, 350, 103 / kMmPorUnidade, 13 / kMmPorUnidade,
     0, E, false, A, TTipo::Barras},
};

// Row rules sit between a row's contents and the next row's captions.
const std::vector<TRegua> kReguas1 = {
    {182, 5, 182, 42},    {286, 5, 286, 42},    {0, 42, 768, 42},     {570, 42, 570, 348},
    {0, 70, 768, 70},     {0, 105, 768, 105},   {0, 130, 570, 130},   {570, 131, 768, 131},
    {0, 159, 768, 159},   {570, 185, 768, 185}, {570, 210, 768, 210}, {570, 238, 768, 238},
    {570, 262, 768, 262}, {0, 283, 768, 283},   {0, 348, 768, 348},   {125, 105, 125, 159},
    {250, 105, 250, 159}, {320, 105, 320, 130}, {396, 105, 396, 159}, {186, 130, 186, 159},
    {570, 320, 768, 320},
};

// Each entry is x1, y1, x2, y2 from the top of the clearing slip. Some row rules stop at x 570
// because the two sides break at different heights, 80 on the left and 83 on the right. Moving a
// row in kBanda2 means moving its rule and the ends of the vertical ones that meet it: the divider
// left of Aceite, at x 326, stops at the row rule y 141.
const std::vector<TRegua> kReguas2 = {
    {184, 5, 184, 50},    {268, 5, 268, 50},    {0, 50, 768, 50},     {570, 50, 570, 348},
    {0, 80, 570, 80},     {570, 83, 768, 83},   {0, 115, 768, 115},   {0, 141, 768, 141},
    {0, 173, 768, 173},   {570, 191, 768, 191}, {570, 216, 768, 216}, {570, 240, 768, 240},
    {570, 265, 768, 265}, {0, 287, 768, 287},   {570, 317, 768, 317}, {0, 348, 768, 348},
    {128, 115, 128, 173}, {253, 115, 253, 173}, {326, 115, 326, 141}, {400, 115, 400, 173},
    {190, 141, 190, 173},
};

// Table positions and sizes pass through here, so an item fixed in millimetres is stored divided
// by the same factor: the barcode width 103 / kMmPorUnidade comes back as 103 mm.
double Mm(double unidades) {
    return unidades * kMmPorUnidade;
}

// Called from print conditions, so it looks at the record being printed and not at the time the
// layout is built. Blanks alone count as empty: a PIX value of one space hides the QR code.
bool CampoPreenchido(const BandContext& c, const char* campo) {
    return !c.Field(QString::fromLatin1(campo)).toString().trimmed().isEmpty();
}

// Turns table rows into report elements and appends them to the band in table order. topo is in
// design units and is added before the conversion: 0 for the receipt, kAlturaBanda1 for the
// clearing slip.
void AdicionarItens(Band& banda, const std::vector<TItem>& itens, double topo, bool comCip) {
    for (const TItem& i : itens) {
        const QString nome = QString::fromLatin1(i.nome);
        // The choice goes by the end of the name: Ficha.lblCIP and Ficha.CIP match, and no receipt
        // row does. A new item whose name ends in CIP would be left out with them.
        if (!comCip && nome.endsWith(QStringLiteral("CIP"))) {
            continue;
        }
        // A row without a height gets a quarter more than its letters, rounded up to whole units:
        // 8 gives 10, 9 gives ceil(11.25) = 12 and 30 gives ceil(37.5) = 38.
        const double h = i.h > 0 ? i.h : std::ceil(i.altura * 1.25);
        // A field such as VENCIMENTO becomes [VENCIMENTO]; a row without a field leaves the text
        // empty.
        const QString dado = i.campo != nullptr
                                 ? QStringLiteral("[%1]").arg(QString::fromLatin1(i.campo))
                                 : QString();
        Element e;
        switch (i.tipo) {
            case TTipo::Logo:
                // The definition is built before a bank's logo is known, so the picture starts
                // empty and the element's text names the field instead.
                e = Element::Picture(Mm(i.x), Mm(topo + i.y), Mm(i.w), Mm(h), QImage());
                e.text = dado;
                break;
            case TTipo::Barras:
                e = Element::Barcode(Mm(i.x), Mm(topo + i.y), Mm(i.w), Mm(h),
                                     platform::report::BarcodeType::Interleaved2of5, dado);
                break;
            case TTipo::QrCode:
                e = Element::Barcode(Mm(i.x), Mm(topo + i.y), Mm(i.w), Mm(h),
                                     platform::report::BarcodeType::QrCode, dado);
                // Without this condition a slip with no PIX payload would still ask for a symbol
                // of empty text.
                e.printWhen = [](const BandContext& c) { return CampoPreenchido(c, "PIX"); };
                break;
            case TTipo::Texto: {
                platform::report::TextStyle estilo;
                estilo.family = i.fonte == TFonte::CourierNew ? QStringLiteral("Courier New")
                                                              : QStringLiteral("Arial");
                estilo.pointSize = i.altura * kPontosPorUnidade;
                estilo.bold = i.negrito;
                estilo.hAlign = i.alinhamento;
                // A given height marks a block of several lines, such as the addresses with 22
                // units; rows sized from their letters stay on one line.
                estilo.wordWrap = i.h > 0;
                // Captions carry accents and so are decoded as UTF-8, while names and fields are
                // plain ASCII. The field reference is passed on without LiteralText because the
                // report has to resolve it.
                const QString texto =
                    i.texto != nullptr ? platform::report::LiteralText(QString::fromUtf8(i.texto))
                                       : dado;
                e = Element::Text(Mm(i.x), Mm(topo + i.y), Mm(i.w), Mm(h), texto, estilo);
                break;
            }
        }
        // Set after the switch because each case replaces e as a whole and would wipe an earlier
        // name. The slip tests find the logos by the ending .Logo, so renaming those rows breaks
        // them.
        e.name = nome;
        banda.Add(std::move(e));
    }
}

// Draws rules 0.2 mm thick and numbers them by their place in the table, from Regua1 on, so
// inserting an entry in the middle renames those after it. prefixo keeps the numbers of the two
// halves apart.
void AdicionarReguas(Band& banda, const std::vector<TRegua>& reguas, double topo,
                     const QString& prefixo, bool comCip) {
    int n = 0;
    for (const TRegua& r : reguas) {
        Element e = Element::Line(Mm(r.x1), Mm(topo + r.y1), Mm(r.x2), Mm(topo + r.y2), 0.2);
        e.name = prefixo + QStringLiteral("Regua%1").arg(++n);
        banda.Add(std::move(e));
    }
    // The ends at 141 and 173 meet row rules of kReguas2, and the rule at x 128 there closes the
    // right side. The line therefore fits the clearing slip alone; on the receipt the same row
    // runs from 130 to 159.
    if (comCip) {
        // The CIP box between "Uso do Banco" and "Carteira".
        Element e = Element::Line(Mm(96), Mm(topo + 141), Mm(96), Mm(topo + 173), 0.2);
        e.name = prefixo + QStringLiteral("ReguaCIP");
        banda.Add(std::move(e));
    }
}

}  // namespace

// This and the next three functions return references to the constant tables, without copying. The
// tables are filled during static initialisation, so a call from another file's static initialiser
// may come before they hold any rows.
const std::vector<TItem>& ItensBanda1() {
    return kBanda1;
}
const std::vector<TItem>& ItensBanda2() {
    return kBanda2;
}
const std::vector<TRegua>& ReguasBanda1() {
    return kReguas1;
}
const std::vector<TRegua>& ReguasBanda2() {
    return kReguas2;
}

// Names the fields of both tables, once each even where both halves print them. The list is kept
// by hand, so a field added to a table needs an entry here too. CIP is listed whether or not the
// layout is built with it, so the list does not depend on that flag.
QStringList Campos() {
    return {QStringLiteral("LOGO"),
            QStringLiteral("BANCO"),
            QStringLiteral("LOCALPAGAMENTO"),
            QStringLiteral("CEDENTE"),
            QStringLiteral("ENDERECOCEDENTE"),
            QStringLiteral("DATADOCUMENTO"),
            QStringLiteral("NUMERODOCUMENTO"),
            QStringLiteral("ESPECIEDOC"),
            QStringLiteral("ACEITE"),
            QStringLiteral("DATAPROCESSAMENTO"),
            QStringLiteral("USOBANCO"),
            QStringLiteral("CARTEIRA"),
            QStringLiteral("ESPECIE"),
            QStringLiteral("INSTRUCOES"),
            QStringLiteral("VENCIMENTO"),
            QStringLiteral("CODIGOCEDENTE"),
            QStringLiteral("NOSSONUMERO"),
            QStringLiteral("VALORDOCUMENTO"),
            QStringLiteral("SACADO"),
            QStringLiteral("ENDERECOSACADO"),
            QStringLiteral("DOCUMENTOSACADO"),
            QStringLiteral("AVALISTA"),
            QStringLiteral("ENDERECOAVALISTA"),
            QStringLiteral("ORIENTACOES"),
            QStringLiteral("SOFTWAREHOUSE"),
            QStringLiteral("LINHADIGITAVEL"),
            QStringLiteral("CODIGOBARRAS"),
            QStringLiteral("CIP"),
            QStringLiteral("PIX")};
}

// comCip settles the CIP column of the clearing slip for the whole definition. The guidance rule
// and the QR code are decided per record by their print conditions, so one definition can serve
// titles that differ in them.
ReportDefinition Definicao(bool comCip) {
    ReportDefinition d;
    d.name = QStringLiteral("LayoutBoleto");
    // Table positions count from the edge of the sheet, with rules running from x 0 to 768, so a
    // margin would shift the slip sideways and down.
    d.page.marginLeft = d.page.marginTop = d.page.marginRight = d.page.marginBottom = 0;
    DataBand dados;
    dados.dataset = QString::fromLatin1(kDataset);
    Band& b = dados.detail;
    b.height = Mm(kAlturaBanda1 + kAlturaBanda2);
    // The band holds both halves of one slip, and each record starts its own page, so two slips do
    // not share a sheet.
    b.startNewPage = true;
    AdicionarItens(b, kBanda1, 0, comCip);
    AdicionarReguas(b, kReguas1, 0, QStringLiteral("Recibo."), false);
    // The guidance rule only when the bank has guidance lines.
    Element regua = Element::Line(Mm(482), Mm(349), Mm(482), Mm(399), 0.2);
    regua.name = QStringLiteral("Recibo.ReguaOrientacoes");
    // A line has no field reference of its own, so it must ask for ORIENTACOES itself. At x 482 it
    // stands at the right end of that text, which starts at 3 and is 480 wide.
    regua.printWhen = [](const BandContext& c) { return CampoPreenchido(c, "ORIENTACOES"); };
    b.Add(std::move(regua));
    // The dotted cut line: 2 mm dashes every 3 mm.
    const double inicio = Mm(4);
    const double fim = Mm(4 + 763);
    int n = 0;
    // Steps in millimetres, not design units: counted from inicio, dashes cover 0 to 2, 3 to 5, 6
    // to 8 and so on. std::min cuts the last one at fim, so it may be shorter but does not run
    // past the right end.
    for (double x = inicio; x < fim; x += 3.0) {
        Element traco = Element::Line(x, Mm(400), std::min(x + 2.0, fim), Mm(400), 0.2);
        traco.name = QStringLiteral("Recibo.LinhaCorte%1").arg(++n);
        b.Add(std::move(traco));
    }
    // Items and rules get the same flag here, so the CIP caption, its value and the dividing line
    // appear or vanish together.
    AdicionarItens(b, kBanda2, kAlturaBanda1, comCip);
    AdicionarReguas(b, kReguas2, kAlturaBanda1, QStringLiteral("Ficha."), comCip);
    // b refers into dados, so this move has to come after the last Add; using b afterwards would
    // touch a moved-from band.
    d.masters.push_back(std::move(dados));
    return d;
}

}  // namespace banking::layout_boleto
