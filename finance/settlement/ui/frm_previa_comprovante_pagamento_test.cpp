// The payment receipt offscreen on a real database: the settled titles and cheques of the
// customer, both layouts as PDF, the remembered format and its switch.
#include "finance/settlement/ui/frm_previa_comprovante_pagamento.h"

#include "finance/settlement/store/comprovante_pagamento.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/testing/test_app.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

namespace finance {
namespace {

using platform::base::Currency;

// Runs the receipt tab on a seeded database session, with the settings file moved to a temporary
// directory and messages recorded in exibidor. Titulo adds a settled title, Baixa builds the
// selection, Abrir shows the tab for it, and Pdf and Formato read back what was printed and what
// was remembered.
class ComprovanteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp before banco exists, yet TearDown still runs, which is why
        // TearDown tests banco first.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // The current file name has to be read before the switch, because TearDown puts it back
        // for the tests that follow.
        configAnterior = framework::ConfigINI().FileName();
        framework::UsarArquivoConfigINI(pasta.filePath("config.ini"));
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, "
            "EMP_CNPJCPF, EMP_ENDERECO, EMP_NUMERO, EMP_FONE) values (1, 'MERCADO EXEMPLO LTDA', "
            "'MERCADO EXEMPLO', '11222333000181', 'RUA DO COMERCIO', '100', '1133334444') "
            "matching (EMP_IDEMPRESA)");
        banco->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_INSCESTRG, "
            "CLI_ENDUF, CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE) values (1, "
            "'JOSE CLIENTE', '52998224725', '', 'SP', 'RUA A', '7', 'CENTRO', 'SAO PAULO')");
        // Two settled titles (one left 20.00 open) and a settled cheque of customer 1; a title
        // of another customer that a forged selection must not show.
        Titulo(101, 1, "DUP-101", "100", "1.50", "0", "0", "2027-02-10");
        Titulo(102, 1, "DUP-102", "200", "0", "10", "20", "2027-01-20");
        Titulo(103, 2, "OUTRO", "999", "0", "0", "0", "2027-01-01");
        banco->Exec(
            "insert into TBCHEQUERECEB (CHR_IDCHEQUEREC, CHR_IDCLIENTE, CHR_VALOR, CHR_SITUACAO, "
            "CHR_NUMCHEQUE, CHR_DTEMISSAO, CHR_DTVENCIMENTO, CHR_VLRJURO, CHR_VLRDESCONTO, "
            "CHR_DTQUITACAO) values (501, 1, 50, 'L', '000777', '2027-01-02', '2027-03-01', 0, 0, "
            "'2027-02-03 10:00:00')");
    }
    void TearDown() override {
        if (!banco)
            return;
        // The tab goes first, while the temporary settings file and the recorder are still in
        // place.
        aba.reset();
        framework::UsarArquivoConfigINI(configAnterior);
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    // Inserts one title in situation 'L', settled on 2027-02-03. The due date is the last
    // parameter here but is bound fourth, ahead of the amounts, to follow the column list. The
    // amounts must be readable by Currency::Parse, since its result is dereferenced unchecked.
    void Titulo(int codigo, int cliente, const char* documento, const char* valor, const char* juro,
                const char* desconto, const char* restante, const char* vencimento) {
        banco->Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_NUMDOCUMENTO, "
            "REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_TPJURO, REC_VLRJURO, REC_TPDESCONTO, "
            "REC_VLRDESCONTO, REC_VALOR_RESTANTE, REC_VALOR_AMORTIZADO, REC_DTQUITACAO) values "
            "(?, ?, 'L', ?, '2027-01-05', ?, ?, 'V', ?, 'V', ?, ?, 0, '2027-02-03 10:00:00')",
            {codigo, cliente, QString::fromLatin1(documento), QString::fromLatin1(vencimento),
             QVariant::fromValue(*Currency::Parse(valor)),
             QVariant::fromValue(*Currency::Parse(juro)),
             QVariant::fromValue(*Currency::Parse(desconto)),
             QVariant::fromValue(*Currency::Parse(restante))});
    }
    // The customer is fixed at 1, so a title of customer 2 in the list makes a selection that
    // disagrees with its own customer.
    static TBaixaTitulos Baixa(QVector<std::int64_t> titulos, QVector<std::int64_t> cheques) {
        TBaixaTitulos b;
        b.Receber = true;
        b.Cliente = 1;
        b.Titulos = std::move(titulos);
        b.Cheques = std::move(cheques);
        return b;
    }
    // Calling it again replaces the tab: the new one is constructed first, then the old one is
    // destroyed by the assignment.
    void Abrir(const TBaixaTitulos& b) {
        aba = std::make_unique<TfrmPreviaComprovantePagamento>();
        // The unique_ptr owns the tab. With this attribute on, closing the tab would delete it a
        // second time.
        aba->setAttribute(Qt::WA_DeleteOnClose, false);
        // Configurar has to come before show, because the receipt is generated as the tab opens
        // and needs the tables and the format by then.
        aba->Configurar(b);
        aba->SetPodeExportar(true);
        aba->resize(1366, 768);
        aba->show();
        QCoreApplication::processEvents();
    }
    // Exports the shown layout and returns the text of the PDF; info, when given, receives the
    // pdfinfo output with the page size. A failed export is recorded but does not stop the test.
    QString Pdf(const QString& nome, QString* info = nullptr) {
        const QString arquivo = pasta.filePath(nome);
        EXPECT_TRUE(aba->ExportarPDF(arquivo));
        if (info)
            *info = platform::report::testing::RunTool("pdfinfo", {arquivo});
        return platform::report::testing::PdfText(arquivo);
    }
    // The default "(nenhum)" is a value no format writes, so it tells a setting that was never
    // written from a stored "A4".
    QString Formato() {
        return framework::ConfigINI().ReadString("COMPROVANTE_RECEBIMENTO", "FormatoRecibo",
                                                 "(nenhum)");
    }
    // Declared first, so destroyed last: the directory outlives the members below that may still
    // use files in it.
    QTemporaryDir pasta;
    QString configAnterior;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<TfrmPreviaComprovantePagamento> aba;
};

// The match is on the whole word: "Bobina", "80" and even "Bobina 80", spelled as in the caption,
// all fall to A4, as does an empty setting.
TEST(ComprovanteFormatoTest, OnlyBobina80InAnyCaseIsTheRoll) {
    for (const auto& [valor, bobina] :
         {std::pair{"Bobina80", true}, std::pair{"bobina80", true}, std::pair{"BOBINA80", true},
          std::pair{"A4", false}, std::pair{"", false}, std::pair{"Bobina", false},
          std::pair{"Bobina 80", false}, std::pair{"80", false}})
        EXPECT_EQ(FormatoReciboBobina(QString::fromLatin1(valor)), bobina) << valor;
    EXPECT_EQ(LegendaFormatoRecibo(true), "Formato: Bobina 80 mm");
    EXPECT_EQ(LegendaFormatoRecibo(false), "Formato: A4");
}

TEST_F(ComprovanteTest, TheItemsAreTheCustomersSettledTitlesThenCheques) {
    TdmComprovantePagamento d;
    // 103 belongs to another customer: the customer condition keeps it out.
    CarregarDadosComprovante(Baixa({101, 102, 103}, {501}), 1, d.Empresa, d.Cliente, d.Itens);
    // The counts are asserted, not just expected, so that the reads by row below cannot run past
    // the end of a table.
    ASSERT_EQ(d.Empresa.RecordCount(), 1);
    ASSERT_EQ(d.Cliente.RecordCount(), 1);
    EXPECT_EQ(d.Cliente.Value("calc_CNPJ").toString(), "529.982.247-25");
    EXPECT_EQ(d.Cliente.Value("calc_InscEst").toString(), "") << "no registration typed";
    ASSERT_EQ(d.Itens.RecordCount(), 3);
    // The kinds in order (the cheque "CHR" before the titles "TIT"), each by due date.
    const auto valor = [&d](int linha, const char* campo) {
        return d.Itens.ValueAt(linha, d.Itens.FieldIndex(QLatin1String(campo)));
    };
    // Cheque 501 comes first although it is due last (2027-03-01), because the kind sorts before
    // the date. Title 102 (2027-01-20) then precedes 101 (2027-02-10) despite its higher code.
    EXPECT_EQ(valor(0, "REC_IDRECEBER").toLongLong(), 501);
    EXPECT_EQ(valor(1, "REC_IDRECEBER").toLongLong(), 102);
    EXPECT_EQ(valor(2, "REC_IDRECEBER").toLongLong(), 101);
    EXPECT_EQ(valor(0, "REC_TIPO").toString(), "CHR");
    // The cheque number is text; read as a number it would lose its leading zeros.
    EXPECT_EQ(valor(0, "REC_NUMDOCUMENTO").toString(), "000777");
    EXPECT_EQ(valor(0, "REC_VALOR_RESTANTE").value<Currency>(), Currency());
    // What came in at settlement: value - remaining + interest - discount.
    EXPECT_EQ(valor(0, "calc_VlrTotal").value<Currency>(), *Currency::Parse("50"));
    // Title 102: 200 - 20 + 0 - 10 = 170. Title 101 below: 100 - 0 + 1.50 - 0 = 101.50.
    EXPECT_EQ(valor(1, "calc_VlrTotal").value<Currency>(), *Currency::Parse("170"));
    EXPECT_EQ(valor(2, "calc_VlrTotal").value<Currency>(), *Currency::Parse("101.5"));
}

// Follows one tab from opening through both switches, then reopens it under other settings. The
// steps build on each other, since each one starts from the setting the previous one left.
TEST_F(ComprovanteTest, A4AndRollAsPdfAndTheRememberedFormat) {
    Abrir(Baixa({101, 102}, {501}));
    EXPECT_FALSE(aba->Bobina()) << "no setting: A4";
    EXPECT_EQ(aba->menFormato->text(), "Formato: A4");
    QString info;
    const QString a4 = Pdf("a4.pdf", &info);
    EXPECT_TRUE(info.contains("(A4)")) << qPrintable(info);
    // The summary adds up the three items: principal 100 + 200 + 50 = 350,00 and receipt value
    // 101,50 + 170,00 + 50,00 = 321,50, which is also 350,00 - 20,00 + 1,50 - 10,00. The phone is
    // stored as bare digits and printed with its mask.
    for (const char* texto : {"MERCADO EXEMPLO",
                              "RECIBO DE LIQUIDAÇÃO",
                              "Cliente :",
                              "1 - JOSE CLIENTE",
                              "529.982.247-25",
                              "RG / Insc.Estadual :",
                              "Cidade / UF :",
                              "SAO PAULO / SP",
                              "(0xx11) 3333.4444",
                              "Número Documento",
                              "Valor Total",
                              "Restante",
                              "DUP-101",
                              "000777",
                              "Valor Principal :",
                              "350,00",
                              "Valor Descontos :",
                              "10,00",
                              "Valor Acréscimos :",
                              "1,50",
                              "Valor Restante:",
                              "20,00",
                              "Visto do Operador",
                              "VALOR DO RECIBO R$",
                              "321,50",
                              "Comprovante de pagamento",
                              "Página 1 de 1"})
        EXPECT_TRUE(a4.contains(QString::fromUtf8(texto))) << texto << "\n" << qPrintable(a4);
    EXPECT_EQ(Formato(), "(nenhum)") << "opening writes nothing";

    // The roll: written when chosen, 80 mm wide and as tall as its three items.
    aba->SelecionarBobina();
    EXPECT_TRUE(aba->Bobina());
    EXPECT_EQ(aba->menFormato->text(), "Formato: Bobina 80 mm");
    EXPECT_TRUE(aba->menFormato->isEnabled());
    EXPECT_EQ(Formato(), "Bobina80");
    const QString rolo = Pdf("bobina.pdf", &info);
    // The first capture is the width and the second the height, both in points.
    const auto m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(info);
    // Millimetres to points: 80 / 25.4 * 72 is about 226.8, with one point allowed for rounding.
    // The A4 height in the next check is about 841.9.
    EXPECT_NEAR(m.captured(1).toDouble(), 80 / 25.4 * 72, 1.0);
    EXPECT_LT(m.captured(2).toDouble(), 297 / 25.4 * 72) << "shorter than a sheet";
    for (const char* texto :
         {"Recibo de liquidação", "CNPJ/CPF", "11222333000181", "Cliente", "JOSE CLIENTE",
          "Documento", "DUP-102", "Título", "Vencimento", "20/01/2027", "Baixa", "03/02/2027",
          "Valor do título", "Saldo restante", "Valor recebido", "170,00", "Total do recibo (R$)",
          "321,50"})
        EXPECT_TRUE(rolo.contains(QString::fromUtf8(texto))) << texto << "\n" << qPrintable(rolo);
    // The comparison is case-sensitive, so the capitals of the A4 heading tell it from the roll's
    // "Recibo de liquidação".
    EXPECT_FALSE(rolo.contains("RECIBO DE LIQUIDAÇÃO"));

    // The layout already shown: nothing happens, nothing is written.
    framework::ConfigINI().WriteString("COMPROVANTE_RECEBIMENTO", "FormatoRecibo", "marca");
    aba->SelecionarBobina();
    EXPECT_EQ(Formato(), "marca");
    aba->SelecionarA4();
    EXPECT_EQ(Formato(), "A4");
    EXPECT_FALSE(aba->Bobina());
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());

    // Bobina80 in lower case opens the roll next time; anything else A4.
    framework::ConfigINI().WriteString("COMPROVANTE_RECEBIMENTO", "FormatoRecibo", "bobina80");
    Abrir(Baixa({101}, {}));
    EXPECT_TRUE(aba->Bobina());
    EXPECT_TRUE(Pdf("b2.pdf").contains("Total do recibo (R$)"));
    framework::ConfigINI().WriteString("COMPROVANTE_RECEBIMENTO", "FormatoRecibo", "Carta");
    Abrir(Baixa({101}, {}));
    EXPECT_FALSE(aba->Bobina());
}

// A selection without titles is still a valid receipt. Title 101 is settled for the same customer
// but must stay out, because it was not selected.
TEST_F(ComprovanteTest, ChequesOnlyPrintTheirNumbersWithNothingRemaining) {
    Abrir(Baixa({}, {501}));
    const QString a4 = Pdf("cheques.pdf");
    EXPECT_TRUE(a4.contains("000777")) << qPrintable(a4);
    EXPECT_TRUE(a4.contains("VALOR DO RECIBO R$"));
    EXPECT_FALSE(a4.contains("DUP-101"));
    // Principal 50,00 and the remainder 0,00 on the one line and in the summary.
    EXPECT_TRUE(QRegularExpression(R"(Valor Restante:\s+0,00)").match(a4).hasMatch())
        << qPrintable(a4);
}

// The new layout has to be prepared before anything is committed: after a failure the flag, the
// caption and the stored setting must still agree on A4.
TEST_F(ComprovanteTest, AFailedSwitchKeepsTheLayoutAndWritesNothing) {
    Abrir(Baixa({101}, {}));
    ASSERT_FALSE(aba->Bobina());
    // The items gone between the opening and the switch: the roll cannot be prepared.
    const_cast<TdmComprovantePagamento&>(aba->Dados()).Itens.Close();
    aba->SelecionarBobina();
    EXPECT_FALSE(aba->Bobina());
    EXPECT_EQ(aba->menFormato->text(), "Formato: A4");
    // The menu must come back enabled after the failure too, or the user could not choose a format
    // again.
    EXPECT_TRUE(aba->menFormato->isEnabled());
    EXPECT_EQ(Formato(), "(nenhum)");
    // Asserted because last() on an empty list is invalid.
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Comprovante de pagamento");
}

}  // namespace
}  // namespace finance
