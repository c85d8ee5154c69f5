#pragma once

#include "products/butcher/core/rotina_acougue.h"
#include "products/butcher/store/consultas_telas_rotina.h"
#include "products/documents/ui/frm_documento_estoque_manutencao.h"
#include "products/documents/ui/frm_documento_itens_cadastro.h"

#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data_hora.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

namespace products {

namespace mensagens_telas_rotina {
inline const QString kTitulo = QString::fromUtf8("Rotina de açougue");
inline const QString kSemExecucao = QString::fromUtf8("Data de execução ainda não foi informada.");
inline const QString kInformePesoCusto =
    QStringLiteral("Informe o peso e o custo total antes de importar a receita.");
inline const QString kSubstituir =
    QStringLiteral("Substituir todos os cortes do rascunho pelos itens da receita?");
}  // namespace mensagens_telas_rotina

// "Rotina de açougue": the whole piece, its weight and cost, and the cuts; the loss and the
// unit cost follow every change of the weight, the cost or the cuts.
class TfrmRotinaAcougueCadastro : public TfrmDocumentoItensCadastro {
    Q_OBJECT
public:
    explicit TfrmRotinaAcougueCadastro(QWidget* parent = nullptr);

    // Loads the products and the routine (0: a new one registered today); raises when it
    // cannot be read.
    void Abrir(int Codigo);
    // The routine as shown, its cuts in grid order.
    TRotinaAcougue Ler() const;
    // Writes the loss and the unit cost of the routine as shown (not while the tab writes).
    void DadosAlterados();

    void ImportarReceitaClick() override;
    // A new cut (quantity 1) made current.
    void AdicionarItem() override;
    // The member drop-down of a cut's row (none outside the grid's rows).
    platform::ui::TComboColunas* Membro(int Linha) const;

    platform::ui::TEditorDataHora* edExecucao = nullptr;
    QPushButton* btHoje = nullptr;   // today, at midnight
    QPushButton* btAgora = nullptr;  // this moment
    platform::ui::TComboColunas* cbProduto = nullptr;
    QLineEdit* edPesoTotal = nullptr;
    QLineEdit* edPerda = nullptr;
    QLineEdit* edCustoTotal = nullptr;
    QLineEdit* edCustoUnitario = nullptr;
    QTableWidget* grdCortes = nullptr;
    QLabel* lbSomaCortes = nullptr;

protected:
    void ExibirItens(const QVector<TItemDocumento>& Cortes) override;
    void ItensAlterados() override { DadosAlterados(); }

private:
    void AdicionarLinha(int Produto, platform::base::Currency Quantidade);

    QVector<TProdutoDesmembramento> FProdutos;
    QVector<TProdutoDesmembramento> FMembros;
    TRotinaAcougue FCarregada;
};

// "Rotina de açougue": the butcher routines with their edit tab, closing, deletion and
// printing.
class TfrmRotinaAcougueManutencao : public TfrmDocumentoEstoqueManutencao {
    Q_OBJECT
public:
    explicit TfrmRotinaAcougueManutencao(QWidget* parent = nullptr);

    // Processing needs the execution date; the closing dialog then gets the row's data.
    void ProcessarClick();
    QAction* btnProcessar = nullptr;
    QAction* btnImprimir = nullptr;

    bool RotinaAberta() const { return DocumentoAberto(); }
    TfrmRotinaAcougueCadastro* Cadastro() const {
        return static_cast<TfrmRotinaAcougueCadastro*>(CadastroAberto());
    }

    // Where routines are written (tests lose the commit's answer there).
    static void DefinirRepositorio(
        std::function<std::unique_ptr<IRepositorioRotinaAcougue>()> Criar);
    // The closing dialog (number, description, weight; true when closed). Tests answer it.
    static void DefinirFechamento(std::function<bool(int, const QString&, double)> Fechar);

protected:
    void AtualizarComandos(const TEstadoComandos& Estado) override;
    void AbrirCadastro(int Codigo) override;
    void ExcluirDocumento(int Codigo) override;
};

// The butcher routine screens of the main menu.
void RegistrarTelasRotinaAcougue(framework::TRegistroComandos& Comandos);

}  // namespace products
