#pragma once

#include "finance/cashbook/core/lancamento_caixa.h"
#include "finance/cashbook/store/repositorio_lancamentos_caixa.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"

#include <memory>

class QAction;
class QComboBox;
class QLineEdit;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TEditorMoeda;
class TGrupoOpcoes;
}  // namespace registrations

namespace finance {

inline const QString kMenuCaixa = QStringLiteral("btnFinCaixa");

// Fills a pick list with the natures of one type (the empty choice first, each item carrying
// its code); the connection is closed again.
void PreencherNaturezasCaixa(platform::db::Connection& Conexao, const QString& Tipo,
                             QComboBox& Lista);

// The cash-book entry's edit tab: type, nature of that type, date, amount and history.
class TfrmCaixaCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCaixaCadastro(QWidget* parent = nullptr);

    registrations::TGrupoOpcoes* rgTipo = nullptr;
    QComboBox* edNatureza = nullptr;
    platform::ui::TEditorData* edEmissao = nullptr;
    registrations::TEditorMoeda* edValor = nullptr;
    QLineEdit* edHistorico = nullptr;

    // Fills the tab from the entry; the natures come from the connection (kept for the type
    // switch).
    void AbrirRegistro(const TLancamentoCaixa& Registro, platform::db::Connection& Conexao);
    TLancamentoCaixa Ler() const;
    // The type switch: only natures of the chosen type; a nature picked before is dropped
    // (kept while the tab is being filled).
    void AlterarTipo();

private:
    std::int64_t FCodigo = 0;
    bool FCarregando = false;
    platform::db::Connection* FConexaoNaturezas = nullptr;
};

// "Caixa": the cash-book entries of a period (the last 30 days on opening), debits in red,
// the entries typed by hand and the NFC-e import.
class TfrmCaixaManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCaixaManutencao(QWidget* parent = nullptr);
    ~TfrmCaixaManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmCaixaManutencao* AbrirPeloMenu(QWidget* AOwner);

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QAction* cad_ImportarNFCe = nullptr;

    // Opens the NFC-e import while no edit tab is open; the list reloads after an import.
    void ImportarClick();
    TfrmCaixaCadastro* Cadastro() const;
    TRepositorioLancamentosCaixa* Repositorio() const { return FRepositorio.get(); }

private:
    std::unique_ptr<platform::db::Connection> FConexao;
    std::unique_ptr<platform::db::Connection> FConexaoNaturezas;
    std::shared_ptr<TRepositorioLancamentosCaixa> FRepositorio;
};

}  // namespace finance
