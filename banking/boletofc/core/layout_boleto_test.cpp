/*
 * Checks the prepared slip pages against a table of positions kept apart from the layout's own
 * item lists. Each test fills a TFxBoleto through the teste_fc helpers, lets TFxBoletoFCFortes
 * prepare the pages and looks the printed items up by element name, so nothing reaches a printer.
 * The table counts in units from the band's corner while the prepared rectangles are in
 * millimetres from the page's, so comparisons go through kMm, and those of band 2 through
 * kTopoBanda2 as well. Items that depend on the content or on the bank have tests of their own.
 */
#include "banking/boletofc/core/layout_boleto.h"

#include <gtest/gtest.h>

#include <QHash>

#include "banking/boletofc/core/fx_boleto_fc_fortes.h"
#include "banking/testing/boleto_fc_teste.h"

namespace banking {
namespace {

using platform::report::HAlign;
using platform::report::PreparedItem;
using platform::report::PreparedReport;

// Stands apart from the header's kMmPorUnidade, so the expected positions do not move along when
// the layout's factor changes. 96 units make 25.4 mm.
constexpr double kMm = 25.4 / 96.0;
// Has to equal the height of band 1, as band 2 begins where band 1 ends. Ficha.Logo at y 11 is
// thus expected 436 units down the page, about 115.4 mm.
constexpr double kTopoBanda2 = 425;

// The slip's texts as the layout gives them: position (left, top, width) in units from the
// band's corner, height where the layout fixes one, character height in units (0: no text),
// alignment, weight and font.
struct Posicao {
    // 1 or 2; a 2 shifts the expected top by kTopoBanda2.
    int banda;
    // The element name and the key into Itens. The prefixes Recibo. and Ficha. keep the same box
    // of the two bands apart, so a name may occur once on a page.
    const char* nome;
    const char* legenda;  // fixed caption, or nullptr for a content
    // x and y are compared as they stand, but a w or h of 0 leaves that side unchecked.
    double x, y, w, h;
    // With 0 the alignment, weight and font of the row are not compared either, which is the case
    // for the logos and the QR code.
    double altura;
    HAlign alinhamento;
    bool negrito;
    // True expects Courier New, as for the two Instrucoes rows; false expects Arial.
    bool courier;
};

constexpr HAlign E = HAlign::Left;
constexpr HAlign C = HAlign::Center;
constexpr HAlign D = HAlign::Right;

// The order of the rows is free because each is found by its name. The comparison runs from this
// table to the page, so a new item of the layout is checked only once it has a row here.
const Posicao kPosicoes[] = {
    // Band 1, the payer's receipt.
    {1, "Recibo.Logo", nullptr, 1, 3, 179, 38, 0, E, false, false},
    {1, "Recibo.Banco", nullptr, 184, 12, 102, 0, 30, C, true, false},
    {1, "Recibo.lblRecibo", "Recibo do Pagador", 289, 19, 465, 0, 16, D, false, false},
    {1, "Recibo.lblLocalPagamento", "Local de Pagamento", 4, 45, 0, 0, 8, E, false, false},
    {1, "Recibo.LocalPagamento", nullptr, 9, 54, 557, 0, 9, E, false, false},
    {1, "Recibo.lblBeneficiario", "Beneficiário", 4, 73, 0, 0, 8, E, false, false},
    {1, "Recibo.Beneficiario", nullptr, 49, 72, 519, 0, 9, E, false, false},
    {1, "Recibo.EnderecoBeneficiario", nullptr, 51, 83, 503, 0, 9, E, false, false},
    {1, "Recibo.lblDataDocumento", "Data do Documento", 4, 107, 0, 0, 8, E, false, false},
    {1, "Recibo.DataDocumento", nullptr, 4, 116, 120, 0, 12, C, false, false},
    {1, "Recibo.lblNumeroDocumento", "Numero do Documento", 127, 107, 0, 0, 8, E, false, false},
    {1, "Recibo.NumeroDocumento", nullptr, 127, 117, 122, 0, 12, C, false, false},
    {1, "Recibo.lblEspecieDoc", "Especie Doc.", 252, 107, 0, 0, 8, E, false, false},
    {1, "Recibo.EspecieDoc", nullptr, 252, 117, 68, 0, 12, C, false, false},
    {1, "Recibo.lblAceite", "Aceite", 322, 106, 0, 0, 8, E, false, false},
    {1, "Recibo.Aceite", nullptr, 322, 117, 66, 0, 12, C, false, false},
    {1, "Recibo.lblDataProcessamento", "Data do Processamento", 399, 107, 0, 0, 8, E, false, false},
    {1, "Recibo.DataProcessamento", nullptr, 399, 116, 124, 0, 12, C, false, false},
    {1, "Recibo.lblUsoBanco", "Uso do Banco", 4, 131, 0, 0, 8, E, false, false},
    {1, "Recibo.UsoBanco", nullptr, 4, 141, 120, 0, 12, C, false, false},
    {1, "Recibo.lblCarteira", "Carteira", 127, 131, 0, 0, 8, E, false, false},
    {1, "Recibo.Carteira", nullptr, 127, 140, 58, 0, 12, C, false, false},
    {1, "Recibo.lblEspecie", "Especie", 188, 131, 0, 0, 8, E, false, false},
    {1, "Recibo.Especie", nullptr, 190, 141, 58, 0, 12, C, false, false},
    {1, "Recibo.lblQuantidade", "Quantidade", 252, 131, 0, 0, 8, E, false, false},
    {1, "Recibo.Quantidade", nullptr, 252, 141, 140, 0, 12, E, false, false},
    {1, "Recibo.lblValor", "Valor", 399, 135, 0, 0, 8, E, false, false},
    {1, "Recibo.Valor", nullptr, 399, 145, 124, 0, 12, E, false, false},
    {1, "Recibo.lblInstrucoes", "Instruções (Texto de responsabilidade do beneficiário.)", 4, 161,
     0, 0, 8, E, false, false},
    {1, "Recibo.Instrucoes", nullptr, 4, 171, 560, 96, 9, E, false, true},
    {1, "Recibo.lblVencimento", "Vencimento", 574, 50, 0, 0, 8, E, false, false},
    {1, "Recibo.Vencimento", nullptr, 575, 57, 172, 0, 12, D, true, false},
    {1, "Recibo.lblCodigoBeneficiario", "Agência / Código Beneficiário", 574, 74, 0, 0, 8, E, false,
     false},
    {1, "Recibo.CodigoBeneficiario", nullptr, 575, 87, 172, 0, 12, D, false, false},
    {1, "Recibo.lblNossoNumero", "Nosso Número", 574, 106, 0, 0, 8, E, false, false},
    {1, "Recibo.NossoNumero", nullptr, 575, 115, 172, 0, 12, D, false, false},
    {1, "Recibo.lblValorDocumento", "( = ) Valor do Documento", 574, 133, 0, 0, 8, E, false, false},
    {1, "Recibo.ValorDocumento", nullptr, 575, 144, 172, 0, 12, D, true, false},
    {1, "Recibo.lblDesconto", "( - ) Desconto", 573, 162, 0, 0, 8, E, false, false},
    {1, "Recibo.Desconto", nullptr, 575, 170, 172, 0, 12, D, false, false},
    {1, "Recibo.lblAbatimento", "( - ) Outras Deducoes / Abatimento", 575, 187, 0, 0, 8, E, false,
     false},
    {1, "Recibo.lblMora", "( + ) Mora / Multa / Juros", 574, 212, 0, 0, 8, E, false, false},
    {1, "Recibo.Mora", nullptr, 575, 223, 172, 0, 12, D, false, false},
    {1, "Recibo.lblAcrescimos", "( + ) Outros Acrescimos", 575, 240, 0, 0, 8, E, false, false},
    {1, "Recibo.lblValorCobrado", "( = ) Valor Cobrado", 575, 264, 0, 0, 8, E, false, false},
    {1, "Recibo.ValorCobrado", nullptr, 575, 270, 172, 0, 12, D, false, false},
    {1, "Recibo.lblPagador", "Pagador:", 3, 285, 0, 0, 11, E, false, false},
    {1, "Recibo.Pagador", nullptr, 53, 285, 514, 0, 11, E, false, false},
    {1, "Recibo.EnderecoPagador", nullptr, 52, 297, 513, 0, 9, E, false, false},
    {1, "Recibo.lblCpfCnpj", "CPF / CNPJ", 573, 292, 0, 0, 8, E, false, false},
    {1, "Recibo.DocumentoPagador", nullptr, 574, 304, 181, 0, 12, E, false, false},
    {1, "Recibo.lblAvalista", "Beneficiário", 3, 321, 0, 0, 11, E, false, false},
    {1, "Recibo.lblFinal", "Final:", 3, 335, 0, 0, 11, E, false, false},
    {1, "Recibo.Avalista", nullptr, 72, 321, 495, 0, 11, E, false, false},
    {1, "Recibo.EnderecoAvalista", nullptr, 42, 335, 526, 0, 9, E, false, false},
    {1, "Recibo.lblCodigoBaixa", "Código de Baixa", 574, 323, 0, 0, 8, E, false, false},
    {1, "Recibo.CodigoBaixa", nullptr, 574, 334, 181, 0, 12, E, false, false},
    {1, "Recibo.lblAutenticacao", "Autenticação Mecânica", 660, 351, 0, 0, 8, E, false, false},
    {1, "Recibo.Orientacoes", nullptr, 3, 351, 480, 50, 8, C, false, false},
    {1, "Recibo.SoftwareHouse", nullptr, 3, 392, 209, 0, 8, E, false, false},
    // Band 2, the clearing slip.
    {2, "Ficha.Logo", nullptr, 4, 11, 179, 38, 0, E, false, false},
    {2, "Ficha.Banco", nullptr, 186, 18, 80, 0, 30, C, true, false},
    {2, "Ficha.LinhaDigitavel", nullptr, 270, 30, 488, 0, 17, E, false, false},
    {2, "Ficha.lblLocalPagamento", "Local de Pagamento", 4, 54, 0, 0, 8, E, false, false},
    {2, "Ficha.LocalPagamento", nullptr, 4, 64, 552, 0, 9, E, false, false},
    {2, "Ficha.lblVencimento", "Vencimento", 574, 59, 0, 0, 8, E, false, false},
    {2, "Ficha.Vencimento", nullptr, 574, 67, 172, 0, 12, D, true, false},
    {2, "Ficha.lblBeneficiario", "Beneficiário", 4, 83, 0, 0, 8, E, false, false},
    {2, "Ficha.Beneficiario", nullptr, 48, 82, 518, 0, 9, E, false, false},
    {2, "Ficha.EnderecoBeneficiario", nullptr, 50, 93, 504, 0, 9, E, false, false},
    {2, "Ficha.lblCodigoBeneficiario", "Agência / Código Beneficiário", 574, 85, 0, 0, 8, E, false,
     false},
    {2, "Ficha.CodigoBeneficiario", nullptr, 574, 97, 172, 0, 12, D, false, false},
    {2, "Ficha.lblDataDocumento", "Data do Documento", 4, 117, 0, 0, 8, E, false, false},
    {2, "Ficha.DataDocumento", nullptr, 4, 125, 124, 0, 12, C, false, false},
    {2, "Ficha.lblNumeroDocumento", "Número do Documento", 131, 117, 0, 0, 8, E, false, false},
    {2, "Ficha.NumeroDocumento", nullptr, 131, 125, 122, 0, 12, C, false, false},
    {2, "Ficha.lblEspecieDoc", "Espécie Doc.", 256, 117, 0, 0, 8, E, false, false},
    {2, "Ficha.EspecieDoc", nullptr, 256, 125, 68, 0, 12, C, false, false},
    {2, "Ficha.lblAceite", "Aceite", 329, 116, 0, 0, 8, E, false, false},
    {2, "Ficha.Aceite", nullptr, 329, 125, 66, 0, 12, C, false, false},
    {2, "Ficha.lblDataProcessamento", "Data do Processamento", 403, 116, 0, 0, 8, E, false, false},
    {2, "Ficha.DataProcessamento", nullptr, 403, 125, 124, 0, 12, C, false, false},
    {2, "Ficha.lblNossoNumero", "Nosso Número", 574, 117, 0, 0, 8, E, false, false},
    {2, "Ficha.NossoNumero", nullptr, 574, 126, 172, 0, 12, D, false, false},
    {2, "Ficha.lblUsoBanco", "Uso do Banco", 4, 142, 0, 0, 8, E, false, false},
    {2, "Ficha.UsoBanco", nullptr, 4, 152, 84, 0, 12, C, false, false},
    {2, "Ficha.lblCIP", "CIP", 99, 142, 0, 0, 8, E, false, false},
    {2, "Ficha.CIP", nullptr, 99, 152, 26, 0, 12, C, false, false},
    {2, "Ficha.lblCarteira", "Carteira", 131, 142, 0, 0, 8, E, false, false},
    {2, "Ficha.Carteira", nullptr, 131, 153, 58, 0, 12, C, false, false},
    {2, "Ficha.lblEspecie", "Espécie Moeda", 194, 142, 0, 0, 8, E, false, false},
    {2, "Ficha.Especie", nullptr, 194, 154, 58, 0, 12, C, false, false},
    {2, "Ficha.lblQuantidade", "Quantidade", 256, 142, 0, 0, 8, E, false, false},
    {2, "Ficha.Quantidade", nullptr, 256, 159, 140, 0, 12, E, false, false},
    {2, "Ficha.lblValor", "Valor", 403, 148, 0, 0, 8, E, false, false},
    {2, "Ficha.Valor", nullptr, 403, 158, 124, 0, 12, E, false, false},
    {2, "Ficha.lblValorDocumento", "( = ) Valor do Documento", 574, 144, 0, 0, 8, E, false, false},
    {2, "Ficha.ValorDocumento", nullptr, 574, 155, 172, 0, 12, D, true, false},
    {2, "Ficha.lblInstrucoes", "Instruções (Texto de responsabilidade do beneficiário.)", 4, 174, 0,
     0, 8, E, false, false},
    {2, "Ficha.Instrucoes", nullptr, 3, 184, 454, 95, 9, E, false, true},
    {2, "Ficha.QrCode", nullptr, 466, 189, 90, 90, 0, C, false, false},
    {2, "Ficha.lblDesconto", "( - ) Desconto", 574, 175, 0, 0, 8, E, false, false},
    {2, "Ficha.Desconto", nullptr, 650, 179, 96, 0, 12, D, false, false},
    {2, "Ficha.lblAbatimento", "( - ) Outras Deducoes / Abatimento", 574, 193, 0, 0, 8, E, false,
     false},
    {2, "Ficha.lblMora", "( + ) Mora / Multa / Juros", 574, 218, 0, 0, 8, E, false, false},
    {2, "Ficha.Mora", nullptr, 574, 226, 172, 0, 12, D, false, false},
    {2, "Ficha.lblAcrescimos", "( + ) Outros Acrescimos", 574, 242, 0, 0, 8, E, false, false},
    {2, "Ficha.lblValorCobrado", "( = ) Valor Cobrado", 574, 267, 0, 0, 8, E, false, false},
    {2, "Ficha.ValorCobrado", nullptr, 574, 275, 172, 0, 12, D, false, false},
    {2, "Ficha.lblPagador", "Pagador", 3, 290, 0, 0, 9, E, false, false},
    {2, "Ficha.Pagador", nullptr, 53, 289, 514, 0, 9, E, false, false},
    {2, "Ficha.EnderecoPagador", nullptr, 53, 298, 511, 0, 9, E, false, false},
    {2, "Ficha.lblCpfCnpj", "CPF / CNPJ", 573, 293, 0, 0, 8, E, false, false},
    {2, "Ficha.DocumentoPagador", nullptr, 573, 302, 187, 0, 12, E, false, false},
    {2, "Ficha.lblCodigoBaixa", "Código de Baixa", 573, 319, 0, 0, 8, E, false, false},
    {2, "Ficha.CodigoBaixa", nullptr, 573, 329, 185, 0, 12, E, false, false},
    {2, "Ficha.lblAvalista", "Beneficiário", 3, 319, 0, 0, 9, E, false, false},
    {2, "Ficha.lblFinal", "Final:", 3, 330, 0, 0, 9, E, false, false},
    {2, "Ficha.Avalista", nullptr, 72, 320, 495, 0, 9, E, false, false},
    {2, "Ficha.EnderecoAvalista", nullptr, 33, 330, 532, 0, 9, E, false, false},
    {2, "Ficha.lblAutenticacao", "Autenticação Mecânica - Ficha de Compensação", 577, 351, 0, 0, 8,
     E, false, false},
};

class LayoutBoleto : public ::testing::Test {
protected:
    // Qt needs an application object before fonts can be measured, so it has to exist before the
    // first Preparar.
    static void SetUpTestSuite() { platform::report::testing::EnsureApplication(); }
    void SetUp() override {
        // Leaves b without titles; each test adds the ones it needs, and their number decides the
        // page count.
        teste_fc::PrepararSlip(b);
        // fc gets the address of b, so titles and bank settings that a test changes after this
        // point still show in the next Preparar.
        fc.SetFxBoleto(&b);
    }

    // The items of a page by name.
    static QHash<QString, const PreparedItem*> Itens(const PreparedReport& r, int pagina) {
        // The values point into the report's own items, so the report must outlive the hash
        // wherever an item is read. A name that occurs twice keeps the last item only, because
        // insert replaces the earlier one.
        QHash<QString, const PreparedItem*> itens;
        for (const PreparedItem& i : r.Page(pagina).items) {
            itens.insert(i.element->name, &i);
        }
        return itens;
    }

    // Members are destroyed in reverse order: fc goes before b, whose address it holds, and banco
    // goes last, so it is there for as long as b is.
    teste_fc::BancoSlipRegistrado banco;
    TFxBoleto b;
    TFxBoletoFCFortes fc;
};

TEST_F(LayoutBoleto, EveryCaptionAndContentIsWhereTheSlipPutsIt) {
    // The QR code and the guidance rule are on the page only when they have content, so the title
    // gets a PIX text and the bank a guidance line before Preparar. The guarantor and the software
    // house get a text too.
    TFxTitulo& t = teste_fc::NovoTituloSlip(b, "1001");
    t.QrCode.emv = QStringLiteral("00020101021226")  // any PIX text
                   + QStringLiteral("0014br.gov.bcb.pix");
    t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Carlos Avalista");
    b.Banco().OrientacoesBanco() = QStringList{QStringLiteral("Orientação")};
    fc.SoftwareHouse = QStringLiteral("Sistema X");
    const PreparedReport r = fc.Preparar();
    // Fatal on purpose: the next line asks for page 0, which an empty report does not have.
    ASSERT_EQ(r.PageCount(), 1);
    const auto itens = Itens(r, 0);
    for (const Posicao& p : kPosicoes) {
        // The ending matches both Ficha.lblCIP and Ficha.CIP, so caption and content are left out
        // together.
        if (QLatin1String(p.nome).endsWith(QLatin1String("CIP"))) {
            continue;  // Bradesco only: its own test
        }
        // Adds the row's name to a failure message; without it every row would fail at the same
        // source line with nothing to tell them apart.
        SCOPED_TRACE(p.nome);
        const PreparedItem* item = itens.value(QLatin1String(p.nome));
        // Ends the test at the first missing item, since the checks below read through the
        // pointer.
        ASSERT_NE(item, nullptr);
        const double topo = p.banda == 2 ? kTopoBanda2 : 0;
        // One unit is about 0.265 mm, so a tolerance of 0.1 mm absorbs rounding but still fails an
        // item that is a single unit off.
        EXPECT_NEAR(item->rect.left(), p.x * kMm, 0.1);
        EXPECT_NEAR(item->rect.top(), (topo + p.y) * kMm, 0.1);
        // Captions have no width in the table, so only their corner is pinned down and the box may
        // be as wide as the layout likes.
        if (p.w > 0) {
            EXPECT_NEAR(item->rect.width(), p.w * kMm, 0.1);
        }
        // Fixed heights are given for logos, the QR code and the boxes of several lines, such as
        // 96 units (25.4 mm) for Recibo.Instrucoes. A single line has 0 here and its height stays
        // unchecked.
        if (p.h > 0) {
            EXPECT_NEAR(item->rect.height(), p.h * kMm, 0.1);
        }
        const auto& estilo = item->element->style;
        if (p.altura > 0) {
            // Units become points by 72/96: a height of 12 gives 9 pt and one of 30 gives 22.5 pt.
            // This is plain arithmetic without any placement on the page, hence the far tighter
            // tolerance.
            EXPECT_NEAR(estilo.pointSize, p.altura * 72.0 / 96.0, 1e-9);
            EXPECT_EQ(estilo.hAlign, p.alinhamento);
            EXPECT_EQ(estilo.bold, p.negrito);
            EXPECT_EQ(estilo.family,
                      p.courier ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
        }
        if (p.legenda != nullptr) {
            // The captions hold accented letters as UTF-8, so they have to be decoded as such;
            // QLatin1String, good enough for the plain ASCII names, would turn each accented
            // letter into two characters.
            EXPECT_EQ(r.ItemText(*item), QString::fromUtf8(p.legenda));
        }
    }
    // The symbol: 103 x 13 mm, 5 units into the 432-unit box at the band's top 350.
    const PreparedItem* barras = itens.value(QStringLiteral("Ficha.CodigoBarras"));
    ASSERT_NE(barras, nullptr);
    // The bar code is checked outside the table because its size is fixed in millimetres, while
    // the table's widths and heights are units.
    EXPECT_NEAR(barras->rect.left(), 5 * kMm, 0.1);
    EXPECT_NEAR(barras->rect.top(), (kTopoBanda2 + 350) * kMm, 0.1);
    EXPECT_NEAR(barras->rect.width(), 103, 0.1);
    EXPECT_NEAR(barras->rect.height(), 13, 0.1);
    // Interleaved 2 of 5 codes digits in pairs, which suits the 44 digits of a boleto's bar code.
    EXPECT_EQ(barras->element->barcodeType, platform::report::BarcodeType::Interleaved2of5);
    // The symbol ends at 5 units plus 103 mm, about 104.3 mm, and the box at 432 units, 114.3 mm,
    // so some 10 mm stay free on the right.
    EXPECT_LE(barras->rect.right(), 432 * kMm);
    // The guidance rule, shown with guidance lines.
    const PreparedItem* regua = itens.value(QStringLiteral("Recibo.ReguaOrientacoes"));
    // The rule has no row in the table, since it is neither a caption nor a content; only its
    // upper left corner is compared.
    ASSERT_NE(regua, nullptr);
    EXPECT_NEAR(regua->rect.left(), 482 * kMm, 0.1);
    EXPECT_NEAR(regua->rect.top(), 349 * kMm, 0.1);
    // The dotted cut line from 4 to 767 units at 400.
    double inicio = 1e9;
    // The cut line is measured as the span of the pieces whose names share a prefix, so their
    // number and spacing are free. inicio starts above and fim below any real position, so the
    // first piece sets both; if no piece were found, the starting values would fail the two checks
    // after the loop.
    double fim = 0;
    for (const PreparedItem& i : r.Page(0).items) {
        if (i.element->name.startsWith(QStringLiteral("Recibo.LinhaCorte"))) {
            EXPECT_NEAR(i.rect.top(), 400 * kMm, 0.1);
            inicio = std::min(inicio, i.rect.left());
            fim = std::max(fim, i.rect.right());
        }
    }
    // The whole line runs from about 1.1 mm to about 202.9 mm across the page.
    EXPECT_NEAR(inicio, 4 * kMm, 0.1);
    EXPECT_NEAR(fim, 767 * kMm, 0.1);
    // Contents are the title's.
    EXPECT_EQ(r.ItemText(*itens.value(QStringLiteral("Ficha.NumeroDocumento"))),
              QStringLiteral("1001"));
    EXPECT_EQ(r.ItemText(*itens.value(QStringLiteral("Recibo.SoftwareHouse"))),
              QStringLiteral("Sistema X"));
    // Having its place on the page is not enough: the item must also carry a prepared symbol.
    EXPECT_NE(itens.value(QStringLiteral("Ficha.QrCode"))->barcode, nullptr);
}

// Three titles must give three pages in the order they were added, and an individual index must
// narrow the same boleto down to one page.
TEST_F(LayoutBoleto, OneSlipPerPageInListOrder) {
    for (const char* doc : {"1001", "1002", "1003"}) {
        teste_fc::NovoTituloSlip(b, doc);
    }
    const PreparedReport r = fc.Preparar();
    // Fatal, as the loop below reads pages 0 to 2.
    ASSERT_EQ(r.PageCount(), 3);
    const char* docs[] = {"1001", "1002", "1003"};
    for (int p = 0; p < 3; ++p) {
        const auto itens = Itens(r, p);
        // Both bands are checked on each page, so a receipt that shared its page with another
        // title's clearing slip would be noticed.
        for (const char* nome : {"Recibo.NumeroDocumento", "Ficha.NumeroDocumento"}) {
            // Guards the dereference in the next line, because value gives a null pointer for a
            // name that is not there.
            ASSERT_TRUE(itens.contains(QLatin1String(nome)));
            EXPECT_EQ(r.ItemText(*itens.value(QLatin1String(nome))), QLatin1String(docs[p]));
        }
    }
    // One title alone by its index.
    fc.IndiceImprimirIndividual = 1;
    const PreparedReport um = fc.Preparar();
    ASSERT_EQ(um.PageCount(), 1);
    EXPECT_EQ(um.ItemText(*Itens(um, 0).value(QStringLiteral("Recibo.NumeroDocumento"))),
              QStringLiteral("1002"));
}

// The CIP boxes depend on the kind of collection. Two Bradesco kinds must show them and Banco
// Inter must not, even though all three cases have a CIP value.
TEST_F(LayoutBoleto, CipOnlyForBradescoCollections) {
    struct Caso {
        TFxTipoCobranca tipo;
        bool cip;
    };
    for (const Caso& c :
         {Caso{cobBradesco, true}, Caso{cobBradescoSICOOB, true}, Caso{cobBancoInter, false}}) {
        // Lives for one pass of the loop, so fc has to be pointed to the new one before each
        // Preparar.
        TFxBoleto outro;
        teste_fc::PrepararSlip(outro, c.tipo);
        // Set in every case, so the missing boxes of Banco Inter come from the collection type and
        // not from an empty value.
        outro.Banco().CIP = QStringLiteral("865");
        teste_fc::NovoTituloSlip(outro, "1001");
        fc.SetFxBoleto(&outro);
        const PreparedReport r = fc.Preparar();
        const auto itens = Itens(r, 0);
        EXPECT_EQ(itens.contains(QStringLiteral("Ficha.lblCIP")), c.cip) << c.tipo;
        EXPECT_EQ(itens.contains(QStringLiteral("Ficha.CIP")), c.cip) << c.tipo;
        // The receipt has no CIP content in any of the cases; the boxes belong to band 2 alone.
        EXPECT_FALSE(itens.contains(QStringLiteral("Recibo.CIP")));
        if (c.cip) {
            EXPECT_EQ(r.ItemText(*itens.value(QStringLiteral("Ficha.CIP"))), QStringLiteral("865"));
            // Makes up for the two rows that the position test leaves out. Both belong to band 2,
            // so its top is added without looking at banda: y 142 is expected at 567 units, about
            // 150 mm.
            for (const Posicao& p : kPosicoes) {
                if (QLatin1String(p.nome).endsWith(QLatin1String("CIP"))) {
                    const PreparedItem* item = itens.value(QLatin1String(p.nome));
                    EXPECT_NEAR(item->rect.left(), p.x * kMm, 0.1);
                    EXPECT_NEAR(item->rect.top(), (kTopoBanda2 + p.y) * kMm, 0.1);
                }
            }
        }
    }
}

TEST_F(LayoutBoleto, GuidanceRuleAndQrCodeOnlyWhenThereIsSomethingToShow) {
    teste_fc::NovoTituloSlip(b, "1001");
    // Blanks alone must count as no PIX text. The bank has no guidance lines yet either, so one
    // Preparar covers both missing items.
    b.ListadeBoletos[0].QrCode.emv = QStringLiteral("   ");
    // The report is a temporary that is gone after this statement, so sem may be asked which names
    // it has, but its item pointers must not be followed.
    const auto sem = Itens(fc.Preparar(), 0);
    EXPECT_FALSE(sem.contains(QStringLiteral("Recibo.ReguaOrientacoes")));
    EXPECT_FALSE(sem.contains(QStringLiteral("Ficha.QrCode")));
    b.Banco().OrientacoesBanco() =
        QStringList{QStringLiteral("Linha 1"), QStringLiteral("Linha 2")};
    // Both contents are changed on the same boleto, so the second Preparar has to read them
    // afresh. A text this short is enough to bring the QR code onto the page.
    b.ListadeBoletos[0].QrCode.emv = QStringLiteral("000201");
    const PreparedReport r = fc.Preparar();
    const auto com = Itens(r, 0);
    EXPECT_TRUE(com.contains(QStringLiteral("Recibo.ReguaOrientacoes")));
    EXPECT_TRUE(com.contains(QStringLiteral("Ficha.QrCode")));
    // The guidance lines share one item and are joined by a line feed, not spread over an item per
    // line.
    EXPECT_EQ(r.ItemText(*com.value(QStringLiteral("Recibo.Orientacoes"))),
              QStringLiteral("Linha 1\nLinha 2"));
}

}  // namespace
}  // namespace banking
