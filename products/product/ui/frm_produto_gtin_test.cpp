/*
 * Checks which products the GTIN window lists and what an answer from the registry does to them. A
 * scripted module stands in for the registry but passes the validation flag on to the real module,
 * so a row leaves the grid through the database and the view, as in the program. One dialog goes
 * through no answer, a refusal, a failure and a success, in that order, and is finally tried with
 * an empty list.
 */
#include "products/product/ui/frm_produto_gtin.h"

#include "platform/base/erro.h"
#include "products/product/core/consulta_gtin.h"
#include "products/product/store/ficha_produto.h"
#include "products/product/testing/janelas_produto_teste.h"

#include <QPushButton>
#include <QTableWidget>

namespace products {
namespace {

// The NF-e module's GTIN client, scripted: answers (or not) with a status, or fails; the
// validation flag is written as the real module writes it.
class TModuloGTINRoteiro : public IModuloGTIN, public IConsultaGTIN {
public:
    // These fields are the script: Responde is what Consultar returns, a non-empty Falha makes the
    // configuration throw, and Status goes into the answer. Consultados and Marcados record the
    // calls and are never cleared, so they add up over the cases.
    bool Responde = true;
    QString Falha;
    int Status = kStatusGTINConsultaSucesso;
    QStringList Consultados;
    QVector<int> Marcados;

    // The object is both module and client, so both roles share one script.
    IConsultaGTIN& FxGTIN1() override { return *this; }
    void ConfigurarConsultaGTIN() override {
        if (!Falha.isEmpty())
            throw platform::base::EErro(Falha);
    }
    framework::TAoProgressoFiscal& AoProgressoGTIN() override { return FAoProgresso; }
    void AtualizarStatusGtinProduto(int Produto, bool Validou) override {
        Marcados << Produto;
        // Without this real write the reload would still find the product and the row would stay.
        FReal.AtualizarStatusGtinProduto(Produto, Validou);
    }
    bool Consultar(const QString& GTIN) override {
        Consultados << GTIN;
        return Responde;
    }
    TRespostaGTIN Resposta() const override {
        return {QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12)),
                "GTIN-13",
                Status,
                "MOTIVO",
                "ARROZ",
                "10063021",
                ""};
    }

private:
    framework::TAoProgressoFiscal FAoProgresso;
    TModuloGTINProduto FReal{framework::kDefinicaoConexao};
};

class ProdutoGTINJanelaTest : public teste::JanelasProdutoTest {};

TEST_F(ProdutoGTINJanelaTest, OnlyTheRegistrysSuccessRemovesTheRow) {
    const int a = Produto("ZZ GTIN A");
    const int b = Produto("ZZ GTIN B");
    const int curto = Produto("ZZ GTIN CURTO");
    const int multiplo = Produto("ZZ GTIN CAIXA");
    // Product A gets two codes but must appear once, with 7891000100103.
    banco->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000100103', :P)", {a});
    banco->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000100110', :P)", {a});
    banco->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('78910002', :P)", {b});
    banco->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('1234567', :P)", {curto});
    banco->Exec(
        "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_MULTIPLICADOR) values "
        "('17891000100100', :P, 12)",
        {multiplo});
    // Declared before the dialog, which keeps a plain pointer to it, so it is destroyed after the
    // dialog.
    TModuloGTINRoteiro modulo;
    TfrmProdutoGTIN d;
    d.Modulo = &modulo;
    ASSERT_TRUE(d.Carregar());
    QStringList linhas;
    // Filtering by prefix keeps other products in the test database from affecting the comparison.
    for (int r = 0; r < d.gridGTIN->rowCount(); ++r)
        if (d.gridGTIN->item(r, 1)->text().startsWith("ZZ GTIN"))
            linhas << d.gridGTIN->item(r, 1)->text() + '=' + d.gridGTIN->item(r, 2)->text();
    EXPECT_EQ(linhas, (QStringList{"ZZ GTIN A=7891000100103", "ZZ GTIN B=78910002"}))
        << "by description; 7 characters or a multiplier other than 1 are not GTINs to check";

    // Rows are looked up by product code because a reload can move or remove them; -1 means the
    // product is no longer listed.
    const auto linhaDe = [&d](int codigo) {
        for (int r = 0; r < d.gridGTIN->rowCount(); ++r)
            if (d.gridGTIN->item(r, 0)->text().toInt() == codigo)
                return r;
        return -1;
    };
    // No answer: nothing. A refusal: its text shown, the row kept. An error: its text.
    const struct {
        bool responde;
        int status;
        const char* falha;
        bool marca;
        // Success has to be the last case: it removes B's row, which the others need to select,
        // and Marcados would go on containing B afterwards.
        const char* mensagem;
    } casos[] = {
        {false, 0, "", false, nullptr},
        {true, 9492, "", false, "Status: 9492"},
        {true, 0, "sem certificado", false, "Não foi possível consultar o GTIN na SEFAZ: "},
        {true, kStatusGTINConsultaSucesso, "", true, "Status: 9490"},
    };
    for (const auto& c : casos) {
        modulo.Responde = c.responde;
        modulo.Status = c.status;
        modulo.Falha = QString::fromUtf8(c.falha);
        const int antes = int(exibidor->Dialogos.size());
        // Selected again for each case, so the click does not depend on where the previous one
        // left the current cell.
        d.gridGTIN->setCurrentCell(linhaDe(b), 0);
        d.btConsultar->click();
        EXPECT_EQ(modulo.Marcados.contains(b), c.marca) << c.status;
        EXPECT_EQ(linhaDe(b) < 0, c.marca) << "the row leaves only when validated";
        if (!c.mensagem) {
            // A null message means that no dialog at all may appear.
            EXPECT_EQ(int(exibidor->Dialogos.size()), antes);
        } else {
            ASSERT_GT(int(exibidor->Dialogos.size()), antes);
            EXPECT_TRUE(Mensagens().last().contains(QString::fromUtf8(c.mensagem)))
                << Mensagens().last().toStdString();
        }
    }
    EXPECT_EQ(Coluna(b, "PROD_VALIDOU_GTIN").toString(), "S");
    EXPECT_EQ(modulo.Consultados.last(), "78910002");
    // The reload dropped B alone; A was never queried and is still waiting.
    EXPECT_GE(linhaDe(a), 0);

    // "Consultar" on an empty list does nothing.
    banco->Exec("update TBPRODUTO set PROD_VALIDOU_GTIN = 'S'");
    ASSERT_TRUE(d.Carregar());
    EXPECT_EQ(d.gridGTIN->rowCount(), 0);
    const int consultas = int(modulo.Consultados.size());
    d.btConsultar->click();
    EXPECT_EQ(int(modulo.Consultados.size()), consultas);
}

}  // namespace
}  // namespace products
