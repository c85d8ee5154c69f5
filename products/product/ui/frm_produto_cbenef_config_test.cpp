/*
 * Runs the dialog against a scripted repository and checks, for each save outcome, whether it
 * closes, whether confirmation stays enabled and which message appears. Each case builds a new
 * repository and dialog, so no lock or count carries over to the next.
 */
#include "products/product/ui/frm_produto_cbenef_config.h"

#include "products/product/testing/janelas_produto_teste.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace products {
namespace {

using namespace mensagens_beneficio_fiscal;

// A repository whose save is scripted (the dialog's reaction to each outcome).
class TRepositorioRoteiro : public IRepositorioBeneficioFiscalProduto {
public:
    QVector<TBeneficioFiscalProduto> Carregar(int) override {
        return {{"00", "TRIBUTADA INTEGRALMENTE", ""}, {"20", "COM REDUCAO", "SP001"}};
    }
    framework::TConfirmacaoCadastro Gravar(int, const QVector<TBeneficioFiscalProduto>&,
                                           const QVector<TBeneficioFiscalProduto>& Alterado,
                                           QString& Mensagem) override {
        // Counting calls and keeping the last list lets the test tell a save refused before the
        // repository from one the repository rejected.
        ++Gravacoes;
        Ultimo = Alterado;
        Mensagem = Texto;
        return Resultado;
    }
    framework::TConfirmacaoCadastro Resultado = framework::TConfirmacaoCadastro::ccConfirmada;
    QString Texto;
    int Gravacoes = 0;
    QVector<TBeneficioFiscalProduto> Ultimo;
};

class CBenefJanelaTest : public teste::JanelasProdutoTest {};

TEST_F(CBenefJanelaTest, OutcomesOfTheSave) {
    // The last case has an 11-character code: the repository would confirm, yet zero saves are
    // expected because the length check stops it first.
    const struct {
        framework::TConfirmacaoCadastro resultado;
        const char* codigo;
        bool fecha, confirmaDepois;
        int gravacoes;
    } casos[] = {
        {framework::TConfirmacaoCadastro::ccConfirmada, "RJ123", true, true, 1},
        {framework::TConfirmacaoCadastro::ccRejeitada, "RJ123", false, true, 1},
        {framework::TConfirmacaoCadastro::ccIndeterminada, "RJ123", false, false, 1},
        {framework::TConfirmacaoCadastro::ccConfirmada, "ABCDEFGHIJK", false, true, 0},
    };
    for (const auto& c : casos) {
        auto repositorio = std::make_unique<TRepositorioRoteiro>();
        // The dialog takes ownership of the repository, so this raw pointer is valid only while d
        // lives.
        TRepositorioRoteiro* r = repositorio.get();
        r->Resultado = c.resultado;
        r->Texto = QStringLiteral("texto do repositório");
        TfrmProdutoCBENEFConfig d(10001, std::move(repositorio));
        ASSERT_TRUE(d.Carregar());
        ASSERT_EQ(d.gridCBENEF->rowCount(), 2);
        EXPECT_FALSE(d.gridCBENEF->item(0, 1)->flags() & Qt::ItemIsEditable);
        EXPECT_EQ(d.gridCBENEF->item(1, 2)->text(), "SP001");
        d.gridCBENEF->item(0, 2)->setText(QString::fromLatin1(c.codigo));
        d.btConfirma->click();
        EXPECT_EQ(r->Gravacoes, c.gravacoes) << c.codigo;
        EXPECT_EQ(d.result() == QDialog::Accepted, c.fecha) << int(c.resultado);
        EXPECT_EQ(d.btConfirma->isEnabled(), c.confirmaDepois) << int(c.resultado);
        // Ultimo stays empty when nothing was saved, so indexing it is limited to the cases with
        // one save.
        if (c.gravacoes == 1) {
            EXPECT_EQ(r->Ultimo[0].Codigo, QString::fromLatin1(c.codigo));
        }
        if (c.resultado == framework::TConfirmacaoCadastro::ccIndeterminada) {
            EXPECT_EQ(d.lbStatus->text(), kReabra);
            // A disabled button ignores click(), so the count must remain 1.
            d.btConfirma->click();
            EXPECT_EQ(r->Gravacoes, 1) << "nothing is saved again";
        }
        // The long code sits in the first row, hence CST 00 in the expected text; otherwise the
        // repository's own message must come through unchanged.
        if (!c.fecha) {
            EXPECT_EQ(Mensagens().last(), c.gravacoes == 0
                                              ? kCodigoLongo.arg("00")
                                              : QStringLiteral("texto do repositório"));
        }
    }
}

}  // namespace
}  // namespace products
