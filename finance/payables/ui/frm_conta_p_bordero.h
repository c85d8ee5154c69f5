#pragma once

#include "finance/payables/core/bordero.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"

#include <QPointer>
#include <functional>

class QAction;
class QComboBox;
class QPushButton;

namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui
namespace registrations {
class TLookupCodigo;
}

namespace finance {

inline const QString kMenuBorderosPagar = QStringLiteral("btnFinPagarBordero");

// "Borderô": the titles of one payment batch as being edited: the open titles found by the
// period and supplier, linked from the candidates (those already in this or another batch
// skipped and counted) and removed from the batch; nothing is written until it is saved.
class TfrmContaPBorderoCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmContaPBorderoCadastro(QWidget* parent = nullptr);

    QComboBox* cbTipoData = nullptr;
    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    registrations::TLookupCodigo* cbxFornecedor = nullptr;
    QPushButton* btProcura = nullptr;
    QPushButton* btSelecionarTudo = nullptr;
    QPushButton* btEnviarSelecionados = nullptr;
    QPushButton* btRetirar = nullptr;
    platform::ui::TGradeDados* gridTitulos = nullptr;
    platform::ui::TGradeDados* gridItens = nullptr;
    platform::db::MemoryTable Titulos;
    platform::db::MemoryTable Itens;
    platform::db::MemoryTable Fornecedores;
    int FCodigo = 0;

    void AbrirBordero(int Codigo);
    void btProcuraClick();
    void btSelecionarTudoClick();
    void btEnviarSelecionadosClick();
    void btRetirarClick();
    TDadosBordero LerRascunho() const;

protected:
    // Esc on the supplier list empties it.
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
};

// "Borderôs de Contas a Pagar": the payment batches with their editor, closing, reopening,
// deletion and the print preview of a closed batch.
class TfrmContaPBorderoManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmContaPBorderoManutencao(QWidget* parent = nullptr);
    ~TfrmContaPBorderoManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    QAction* cad_Fechamento = nullptr;
    QAction* cad_Reabertura = nullptr;
    QAction* cad_Imprimir = nullptr;

    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarClick();
    void AtualizarAcoes();
    bool PodeFechar() const override { return true; }
    QString OrientacaoFechamento() const override { return framework::kOrientacaoFechamentoPadrao; }
    void cad_FechamentoClick();
    void cad_ReaberturaClick();
    void cad_ImprimirClick();
    void Salvar();
    void Recarregar(int Posicionar);

    int BorderoFocado() const;
    bool BorderoAberto() const;
    TfrmContaPBorderoCadastro* Editor() const { return FEditor.data(); }
    bool GravacaoIndeterminada() const { return FIndeterminada; }

    // The print preview of a closed batch (the reports register it; none: nothing happens).
    static void DefinirPrevia(std::function<void(int Codigo)> Abrir);
    // Where a batch is written (CriarRepositorioBordero by default; tests watch the commit).
    static void DefinirRepositorio(std::function<std::unique_ptr<IRepositorioBordero>()> Criar);

private:
    void AbrirEditor(int Codigo);
    void AlterarFechamento(bool Fechar);
    QPointer<TfrmContaPBorderoCadastro> FEditor;
    TDadosBordero FInicial;
    bool FIndeterminada = false;
};

}  // namespace finance
