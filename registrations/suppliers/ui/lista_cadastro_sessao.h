#pragma once
// The list window of a registration edited in an embedded tab through an edit session of its
// own (suppliers, carriers): the list searched in memory, new and edit in the tab, delete
// through a session, and a deletion whose outcome is unknown holding every action until the
// list is reloaded.

#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/grade_dados.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <memory>

namespace registrations {

// TSessao opens a registration (Abrir, Aberto), marks it deleted (Excluir) and writes it
// (Gravar, whose result's state ConfirmacaoDe gives); TEditor is the edit tab (Salvar,
// Codigo). The derived window lays out its columns and search and gives the list's rows, the
// sessions and the editor's opening.
template <class TSessao, class TEditor>
class TfrmListaCadastroSessao : public framework::TfrmBasicaManutencao {
public:
    struct TTextos {
        QString Titulo;            // the caption of the messages
        QString ColunaCodigo;      // the list's key column
        QString PerguntaExclusao;  // asked before a deletion
        QString Indisponivel;      // the deletion's refusal when the row is gone
    };

    TfrmListaCadastroSessao(QWidget* parent, TTextos Textos)
        : framework::TfrmBasicaManutencao(parent), FTextos(std::move(Textos)) {
        connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
                [this] { AtualizarAcoes(); });
    }
    ~TfrmListaCadastroSessao() override { AdotarControleCadastro(nullptr); }

    void NovoClick() {
        if (PermiteAcaoCadastro(framework::TAcaoCadastroSimples::csIncluir))
            AbrirCadastro(0);
    }

    void EditarClick() {
        const int codigo = CodigoSelecionado();
        if (PermiteAcaoCadastro(framework::TAcaoCadastroSimples::csEditar) && codigo > 0)
            AbrirCadastro(codigo);
    }

    void AtualizarClick() {
        try {
            RecarregarLista(CodigoSelecionado());
        } catch (const std::exception& e) {
            ExibirEstado(
                FExclusaoIndeterminada
                    ? QString::fromUtf8("A exclusão segue sem confirmação. Atualize a lista. ") +
                          platform::db::ErrorText(e)
                    : platform::db::ErrorText(e));
            return;
        }
        ExibirEstado(FExclusaoIndeterminada
                         ? QStringLiteral("Lista atualizada. Confira o registro antes de tentar "
                                          "excluir novamente.")
                         : QString());
        FExclusaoIndeterminada = false;
        AtualizarAcoes();
    }

    // Loads the list, re-applies the search and moves to the code (0: the first row).
    void RecarregarLista(int Codigo) {
        CarregarLista(*FConexao, Lista);
        ReaplicarBusca();
        Lista.First();
        if (Codigo > 0)
            Lista.Locate({FTextos.ColunaCodigo}, {Codigo});
        gridDados->Recarregar();
        AtualizarAcoes();
    }

    int CodigoSelecionado() const {
        if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
            return 0;
        return Lista.Value(FTextos.ColunaCodigo).toInt();
    }

    void AbrirCadastro(int Codigo) {
        if (FEditor || FExclusaoIndeterminada)
            return;
        auto* editor = new TEditor(this);
        try {
            AbrirEditor(*editor, Codigo);
        } catch (const std::exception& e) {
            delete editor;
            ExibirEstado(platform::db::ErrorText(e));
            return;
        }
        FEditor = editor;
        ExibirEstado(QString());
        MostrarCadastro(
            editor, [this] { SalvarCadastro(); }, [this] { FecharCadastro(); });
        AtualizarAcoes();
    }

    void SalvarCadastro() {
        if (!FEditor || !FEditor->Salvar())
            return;
        const int codigo = FEditor->Codigo();
        ListaAlterada();
        FecharCadastro();
        try {
            RecarregarLista(codigo);
            ExibirEstado(QString());
        } catch (const std::exception& e) {
            ExibirEstado(QString::fromUtf8("Gravação confirmada. Atualize a lista. ") +
                         platform::db::ErrorText(e));
        }
    }

    void FecharCadastro() {
        EncerrarCadastro();
        FEditor = nullptr;
        AtualizarAcoes();
    }

    void AtualizarAcoes() {
        const bool livre = !FEditor && !FExclusaoIndeterminada;
        const bool linha = CodigoSelecionado() > 0;
        AtualizarAcoesCadastro(livre, livre && linha, livre && linha);
    }

    void ExcluirClick() {
        using framework::TConfirmacaoCadastro;
        using framework::TMensagemControl;
        const int codigo = CodigoSelecionado();
        if (FEditor || FExclusaoIndeterminada ||
            !PermiteAcaoCadastro(framework::TAcaoCadastroSimples::csExcluir) || codigo <= 0)
            return;
        if (TMensagemControl::ShowCaixa(FTextos.PerguntaExclusao, FTextos.Titulo,
                                        framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
            return;
        try {
            std::unique_ptr<TSessao> sessao = NovaSessao();
            sessao->Abrir(codigo);
            if (!sessao->Aberto())
                throw platform::db::DbError(FTextos.Indisponivel);
            sessao->Excluir();
            const auto r = sessao->Gravar();
            switch (ConfirmacaoDe(r)) {
                case TConfirmacaoCadastro::ccConfirmada:
                    if (!r.Mensagem.isEmpty())
                        TMensagemControl::ShowAviso(
                            FTextos.Titulo,
                            QString::fromUtf8("Exclusão confirmada. ") + r.Mensagem);
                    AtualizarClick();
                    break;
                case TConfirmacaoCadastro::ccIndeterminada:
                    FExclusaoIndeterminada = true;
                    AtualizarAcoes();
                    ExibirEstado(
                        QString::fromUtf8("A exclusão segue sem confirmação. Atualize a lista."));
                    TMensagemControl::ShowAviso(FTextos.Titulo, r.Mensagem);
                    break;
                case TConfirmacaoCadastro::ccRejeitada:
                    TMensagemControl::ShowAviso(FTextos.Titulo, r.Mensagem);
                    break;
            }
        } catch (const std::exception& e) {
            TMensagemControl::ShowMensagem(framework::TMensagem::Criar(
                framework::TTipoMensagem::tmErro, FTextos.Titulo, platform::db::ErrorText(e)));
        }
    }

    TEditor* Editor() const { return FEditor; }
    bool ExclusaoIndeterminada() const { return FExclusaoIndeterminada; }

protected:
    // The list's rows read on the window's connection.
    virtual void CarregarLista(platform::db::Connection& Conexao,
                               platform::db::MemoryTable& Destino) = 0;
    // A session of its own for a tab or a deletion.
    virtual std::unique_ptr<TSessao> NovaSessao() const = 0;
    // Opens the new edit tab on the code (0: a new registration); errors propagate.
    virtual void AbrirEditor(TEditor& Editor, int Codigo) = 0;
    // A save was confirmed: the registration's selectors reload.
    virtual void ListaAlterada() = 0;

    // The list's own connection and its keys, behaviour and search, after the base's Abrir.
    void AbrirLista(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar,
                    const QString& Exportacao, const QString& DicaBusca,
                    const QVector<framework::TCampoBusca>& Campos) {
        framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
        FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
        ConfigurarExportacao(Exportacao, PodeExportar);
        ConfigurarBusca(DicaBusca, Campos, true, true, {});
        AdotarControleCadastro(std::make_unique<TControle>(*this));
        ConfigurarComportamentoCadastro([this] { return !FEditor; },
                                        [] { return framework::kOrientacaoFechamentoPadrao; });
        RecarregarLista(0);
    }

    // Opens the list window of the menu item (or reuses an open one without a tab or a
    // pending deletion) and in it the edit tab of the code (0: a new registration); needs the
    // right on the menu item with insert (code 0) or edit. The window, or null.
    template <class TJanela>
    static TJanela* AbrirPeloSeletorDe(QWidget* Janela, int Codigo, const QString& Menu) {
        framework::TPermissoesCadastroSimples permissoes;
        bool podeExportar = false;
        if (!framework::PermissoesMenuUsuario(Menu, permissoes, podeExportar))
            return nullptr;
        if (!permissoes.Contem(Codigo == 0 ? framework::TAcaoCadastroSimples::csIncluir
                                           : framework::TAcaoCadastroSimples::csEditar))
            return nullptr;
        QWidget* aberta = nullptr;
        const bool nova =
            framework::PodeAbrirNovaAba(TJanela::staticMetaObject, aberta, [](QWidget* w) {
                auto* lista = qobject_cast<TJanela*>(w);
                return lista && !lista->Editor() && !lista->ExclusaoIndeterminada();
            });
        if (nova) {
            QWidget* dono = framework::JanelaPrincipal();
            auto* janela = new TJanela(dono ? dono : Janela);
            try {
                janela->Abrir(permissoes, podeExportar);
                janela->Exibir();
            } catch (...) {
                delete janela;
                throw;
            }
            janela->AbrirCadastro(Codigo);
            return janela;
        }
        auto* lista = qobject_cast<TJanela*>(aberta);
        if (!lista)
            return nullptr;
        if (auto* principal = framework::JanelaPrincipal())
            principal->AtivarAba(lista);
        lista->show();
        lista->AbrirCadastro(Codigo);
        return lista;
    }

private:
    // The list's actions as the registration frame calls them.
    class TControle : public framework::IControleCadastro {
    public:
        explicit TControle(TfrmListaCadastroSessao& Janela) : FJanela(Janela) {}
        void NovoClick() override { FJanela.NovoClick(); }
        void EditarClick() override { FJanela.EditarClick(); }
        void ExcluirClick() override { FJanela.ExcluirClick(); }
        void AtualizarClick() override { FJanela.AtualizarClick(); }
        void AtualizarAcoes() override { FJanela.AtualizarAcoes(); }
        bool PodeFecharAba() const override { return !FJanela.Editor(); }
        QString OrientacaoFechamento() const override {
            return framework::kOrientacaoFechamentoPadrao;
        }

    private:
        TfrmListaCadastroSessao& FJanela;
    };

    TTextos FTextos;
    std::unique_ptr<platform::db::Connection> FConexao;
    QPointer<TEditor> FEditor;
    bool FExclusaoIndeterminada = false;
};

}  // namespace registrations
