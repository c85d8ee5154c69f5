#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "products/search/store/busca_produto.h"
#include "serviceorders/workshop/core/rascunho_os_mecanica.h"

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace framework {
class TfraAcoesSeletor;
}
namespace platform::ui {
class TEditorDataHora;
}
namespace products {
class TfraAcoesProdutoGrade;
}
namespace registrations {
class TfraSeletorCliente;
}

namespace serviceorders {

class TGradeItensOSMecanica;

// "Ordem de Serviço": the register tab of one workshop order. The head with the customer,
// the mechanic and the dates, the vehicle by its plate, the observation, and the four item
// sections each in a grid of its page. A new order, an open order to edit, or any other order
// only viewed. Salvar checks the required fields, asks a supervisor for a restricted customer
// and records through the workshop repository; after an indeterminate outcome only Cancelar
// remains.
class TfrmOrdemServicoCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmOrdemServicoCadastro(QWidget* parent = nullptr,
                                      const QString& Definicao = framework::kDefinicaoConexao);

    // Fills the tab for the order (below 1: a new one); a missing order raises.
    void Carregar(int Codigo);
    // Records the order when allowed (the list's insert right for a new order, edit right
    // otherwise); true with its number.
    bool Salvar(bool Permitido, int& Codigo);
    void AtualizarAoAtivarAba() override;

    // The handlers of the tab.
    void REQUISICAOKeyPress(QKeyEvent& Tecla, bool& Descartar) const;
    // The plate typed: false (with the refusal shown) when no vehicle has it.
    bool PLACAPropertiesValidate(const QString& Placa);
    void PLACAPropertiesEditValueChanged();
    void btCarroBuscaClick();
    void AbrirCadastroVeiculo(bool Editar);
    void AtualizarAcoesMecanico();
    // The product check of a section's line; the error text, empty when accepted.
    QString ValidarProduto(TCategoriaItemOSMecanica Secao, const QString& Texto);
    // The product fill of the active page's current line.
    void PreencherProduto(int Codigo);
    void RemoverItem(TCategoriaItemOSMecanica Secao);
    void RecarregarCatalogos();

    // The section of the active page; none on the first page.
    bool SecaoAtiva(TCategoriaItemOSMecanica& Secao) const;
    bool Consulta() const { return FConsulta; }
    bool Bloqueado() const { return FBloqueado; }
    const TRascunhoOSMecanica& Original() const { return FOriginal; }
    // The order as the screen holds it.
    TRascunhoOSMecanica OrdemDaTela();
    platform::db::MemoryTable& Itens(TCategoriaItemOSMecanica Secao) {
        return FItens[size_t(Secao)];
    }
    platform::db::MemoryTable& Catalogo(TCategoriaItemOSMecanica Secao) {
        return FCatalogos[size_t(Secao)];
    }

    // Where the vehicle search, the product search limited to codes, the supervisor and the
    // registers of vehicles and mechanics go (the real windows by default; tests answer them).
    using TSelecaoPlaca = std::function<bool(QWidget* Dono, QString& Placa)>;
    static void DefinirSelecaoPlaca(TSelecaoPlaca Selecionar);
    using TSelecaoProduto = std::function<bool(QWidget* Dono, products::TTipoProdutoBusca Tipo,
                                               const QVector<int>& Codigos, int& Codigo)>;
    static void DefinirSelecaoProduto(TSelecaoProduto Selecionar);
    static void DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar);
    using TAbrirRegistro = std::function<void(const QString& Registro, const QVariant& Chave)>;
    static void DefinirAberturaRegistro(TAbrirRegistro Abrir);

    QTabWidget* pgOrdem = nullptr;
    QLineEdit* REQUISICAO = nullptr;
    platform::ui::TEditorDataHora* DT_ENTRADA = nullptr;
    platform::ui::TEditorDataHora* DT_CADASTRO = nullptr;
    platform::ui::TEditorDataHora* DT_ENTREGA = nullptr;
    platform::ui::TEditorDataHora* DT_FECHAMENTO = nullptr;
    registrations::TfraSeletorCliente* SeletorCliente = nullptr;
    QComboBox* ID_MECANICO = nullptr;
    framework::TfraAcoesSeletor* AcoesMecanico = nullptr;
    QPlainTextEdit* OBSERVACAO = nullptr;
    QLineEdit* PLACA = nullptr;
    QLabel* pnlCarroDescricao = nullptr;
    framework::TfraAcoesSeletor* AcoesVeiculo = nullptr;
    QSpinBox* QUILOMETRAGEM = nullptr;
    QSpinBox* COMBUSTIVEL = nullptr;
    std::array<TGradeItensOSMecanica*, 4> Grades{};
    std::array<QPushButton*, 4> BotoesRemover{};
    std::array<products::TfraAcoesProdutoGrade*, 4> AcoesProduto{};
    std::array<QLabel*, 4> Ajudas{};

    platform::db::MemoryTable Cabecalho, DadosCarro, Clientes, Unidades, Mecanicos;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    // Refreshes the vehicle description from a plate text; whether the vehicle was found.
    bool AtualizarVeiculo(const QString& Placa);
    void PreencherMecanicos();
    void ExibirCabecalho();
    void LerCabecalho();

    QString FDefinicao;
    TRascunhoOSMecanica FOriginal;
    bool FConsulta = false;
    bool FBloqueado = false;
    std::uint64_t FVersaoProdutos = 0;
    bool FAtualizandoProdutos = false;
    std::array<platform::db::MemoryTable, 4> FItens;
    std::array<platform::db::MemoryTable, 4> FCatalogos;
};

}  // namespace serviceorders
