#pragma once
// The edit tab and the list window of a registration that belongs to a customer (contracts,
// customer objects): the tab's code, customer selector over the list's catalogue and remarks,
// and the list's customer catalogue, "Relatório" command and typed registration control.

#include "framework/cadastro/store/controle_gravacao_cadastro.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/ui/grade_dados.h"

#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QPlainTextEdit;

namespace registrations {

class TfraSeletorCliente;

class TfrmCadastroDoClienteAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    void AtualizarAoAtivarAba() override;

    QLineEdit* edCodigo = nullptr;
    TfraSeletorCliente* fraCliente = nullptr;
    QPlainTextEdit* edObservacao = nullptr;
    // The one-row table of the chosen customer ("ID_CLIENTE") the selector writes into.
    platform::db::MemoryTable DadosCliente;

protected:
    explicit TfrmCadastroDoClienteAba(QWidget* parent);

    // Building steps on the data page, in the tab's order: the read-only code, the customer
    // selector and the remarks (at most Limite characters).
    void CriarCodigo();
    void CriarSeletorCliente();
    void CriarObservacao(int Limite);
    // Shows the registration's code and customer; the selector lists Clientes and its reload
    // runs RecarregarClientes.
    void ExibirCodigoECliente(const QString& Codigo, int Cliente,
                              platform::db::MemoryTable* Clientes,
                              std::function<void()> RecarregarClientes);
    int ClienteEscolhido() const;

private:
    std::function<void()> FRecarregarClientes;
};

class TfrmListaDoClienteAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    ~TfrmListaDoClienteAba() override;

    // The customers' catalogue (code, name) of the edit tabs.
    void CarregarClientes();

    platform::db::MemoryTable Clientes;
    QAction* actRelatorio = nullptr;

protected:
    // Nome and Titulo: the window's object name and caption; Dica and Ajuda: the "Relatório"
    // command's tip and status text.
    TfrmListaDoClienteAba(QWidget* parent, const QString& Nome, const QString& Titulo,
                          const QString& Dica, const QString& Ajuda);
    virtual void AbrirRelatorio() = 0;
    // The list's columns every customer's registration has: its code, the customer, active.
    static platform::ui::TColunaGrade ColunaCodigo(int Largura);
    static platform::ui::TColunaGrade ColunaCliente(int Largura);
    static platform::ui::TColunaGrade ColunaAtivo(int Largura);

    // The list on a connection of its own, with the customers read and the typed registration
    // control over the repository; the edit tab TAba opens the registration AntesDeAbrir gives.
    template <class TRegistro, class TAba, class TRepositorio>
    framework::TControleCadastroTipado<TRegistro>* AbrirLista(
        framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar,
        framework::TNovoRegistro<TRegistro> Novo, framework::TPrepararRegistro<TRegistro> Preparar,
        framework::TIdentificarRegistro<TRegistro> Identificar,
        framework::TDescreverRegistro<TRegistro> Descrever,
        std::function<TRegistro(const TRegistro&)> AntesDeAbrir = {}) {
        framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
        Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
        CarregarClientes();
        auto repositorio = std::make_shared<TRepositorio>(*Conexao);
        auto controle = std::make_unique<framework::TControleCadastroTipado<TRegistro>>(
            *this, Lista, repositorio, PodeExportar, false,
            [this, AntesDeAbrir](const TRegistro& registro) -> framework::IEditorCadastro* {
                const TRegistro r = AntesDeAbrir ? AntesDeAbrir(registro) : registro;
                auto* aba = new TAba(this);
                try {
                    aba->Abrir(r, &Clientes, [this] { CarregarClientes(); });
                } catch (...) {
                    delete aba;
                    throw;
                }
                return aba;
            },
            [](framework::IEditorCadastro& editor) { return dynamic_cast<TAba&>(editor).Ler(); },
            std::move(Novo), std::move(Preparar), std::move(Identificar), std::move(Descrever));
        auto* c = controle.get();
        ConfigurarComportamentoCadastro([c] { return c->PodeFecharAba(); },
                                        [c] { return c->OrientacaoFechamento(); });
        connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
                [c] { c->AtualizarAcoes(); });
        AdotarControleCadastro(std::move(controle));
        c->Iniciar();
        return c;
    }

    // The report tab of the menu item, only while no edit tab is shown.
    template <class TRelatorio>
    void AbrirRelatorioDoMenu(const QString& Menu) {
        if (!PodeFechar())
            return;
        QWidget* principal = framework::JanelaPrincipal();
        TRelatorio::template AbrirPeloMenu<TRelatorio>(principal ? principal : window(),
                                                       framework::UsuarioSessao(), Menu);
    }

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace registrations
