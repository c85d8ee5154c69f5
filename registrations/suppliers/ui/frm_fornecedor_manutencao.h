#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "registrations/suppliers/ui/frm_fornecedor_cadastro.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::db {
class Connection;
}

namespace registrations {

class TFornecedorSessaoFireDAC;
class TfrmFornecedorCadastro;

// Process-wide version of the supplier list, raised after every save confirmed through the
// list window: supplier selectors reload when it differs from the one they loaded.
std::uint64_t VersaoListaFornecedores();
std::uint64_t IncrementarVersaoListaFornecedores();

inline const QString kMenuFornecedores = QStringLiteral("btnCadFornecedor");

// "Fornecedores": every supplier with its first phone, searched in memory; new, edit and
// delete through the embedded supplier edit tab and the supplier session.
class TfrmFornecedorManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmFornecedorManutencao(QWidget* parent = nullptr);
    ~TfrmFornecedorManutencao() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmFornecedorManutencao* AbrirPeloMenu(QWidget* AOwner);
    // Opens the list (or reuses an open one without a tab or a pending deletion) and in it
    // the edit tab of the code (0: a new supplier); needs the right on "btnCadFornecedor"
    // with insert (code 0) or edit. The window, or null when nothing opened.
    static TfrmFornecedorManutencao* AbrirPeloSeletor(QWidget* Janela, int Codigo);

    // The sessions of the tabs and deletions (tests replace them to meet faults).
    using TFabricaSessao = std::function<std::unique_ptr<TFornecedorSessaoFireDAC>()>;
    static void DefinirFabricaSessao(TFabricaSessao Fabrica);

    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarClick();

    // Loads the list, re-applies the search and moves to the code (0: the first row).
    void RecarregarLista(int Codigo);
    int CodigoSelecionado() const;
    void AbrirCadastro(int Codigo);
    void SalvarCadastro();
    void FecharCadastro();
    void AtualizarAcoes();

    TfrmFornecedorCadastro* Editor() const { return FEditor; }
    bool ExclusaoIndeterminada() const { return FExclusaoIndeterminada; }
    QString Estado() const;

private:
    std::unique_ptr<TFornecedorSessaoFireDAC> NovaSessao() const;

    std::unique_ptr<platform::db::Connection> FConexao;
    QPointer<TfrmFornecedorCadastro> FEditor;
    bool FExclusaoIndeterminada = false;
};

}  // namespace registrations
