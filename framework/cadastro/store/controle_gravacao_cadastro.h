/*
 * Drives a registry's list window: it loads the list, opens the tab for a new or edited record,
 * runs deletes and reports how each write ended. The window and the tab are seen only through
 * interfaces, while the write itself belongs to a flow object that Iniciar obtains from the
 * derived class. New and Edit go through AbrirEditor, and the tab's buttons call back into
 * SalvarCadastro and FecharCadastro; a delete skips the tab. Both kinds of write meet in
 * ExecutarGravacao, where a null FCadastro means that no tab is open and messages go to the
 * window.
 */
#pragma once

#include "framework/cadastro/core/versao_lista_cadastro.h"

#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/db/errors.h"

#include <QString>
#include <functional>
#include <memory>

namespace framework {

// The register tab as the controller sees it (the window implements it).
class IEditorCadastro {
public:
    virtual ~IEditorCadastro() = default;
    virtual void DefinirTitulo(const QString& Titulo, bool MostrarCodigo) = 0;
    // Whether "Salvar" is enabled.
    virtual bool SalvarHabilitado() const = 0;
    // The validation warning "Validação do cadastro" (nothing for a blank text).
    virtual void AvisarValidacao(const QString& Mensagem) = 0;
    // After an indeterminate outcome: "Salvar" and the body disabled, the cancel button
    // reading "Encerrar sem confirmar", the message line showing the text.
    virtual void MarcarIndeterminado(const QString& Mensagem) = 0;
};

// The list window as the controller sees it.
class IJanelaListaCadastro {
public:
    virtual ~IJanelaListaCadastro() = default;
    virtual void DefinirTituloJanela(const QString& Titulo) = 0;
    // Read once, when Iniciar creates the flow; PermiteAcaoCadastro is asked again each time an
    // action starts.
    virtual TPermissoesCadastroSimples PermissoesCadastro() const = 0;
    virtual bool PermiteAcaoCadastro(TAcaoCadastroSimples Acao) const = 0;
    // New, Edit and Delete enabled only when the argument is true and the right is held.
    virtual void AtualizarAcoesCadastro(bool PodeIncluir, bool PodeEditar, bool PodeExcluir) = 0;
    virtual void ConfigurarBusca(const QString& Dica, const QVector<TCampoBusca>& Campos) = 0;
    virtual void ConfigurarExportacao(const QString& Titulo, bool Permitida) = 0;
    // Embeds the tab over the list; its buttons run Salvar and Cancelar.
    virtual void MostrarCadastro(IEditorCadastro* Editor, std::function<void()> Salvar,
                                 std::function<void()> Cancelar) = 0;
    // Back to the list; the embedded tab is released.
    virtual void EncerrarCadastro() = 0;
    // Releases a tab that was created but could not be embedded.
    virtual void DescartarCadastro(IEditorCadastro* Editor) = 0;
    // An empty text is passed after a successful refresh, replacing the message of an earlier
    // operation.
    virtual void ExibirEstado(const QString& Mensagem) = 0;
    // Re-applies the search and shows the list again after a load.
    virtual void ReaplicarBusca() = 0;
};

// What a list window calls on the controller it owns.
class IControleCadastro {
public:
    virtual ~IControleCadastro() = default;
    virtual void NovoClick() = 0;
    virtual void EditarClick() = 0;
    virtual void ExcluirClick() = 0;
    virtual void AtualizarClick() = 0;
    // The list's current row changed.
    virtual void AtualizarAcoes() = 0;
    virtual bool PodeFecharAba() const = 0;
    virtual QString OrientacaoFechamento() const = 0;
};

// The controller never deletes the returned tab; it hands it to the window, which releases it in
// EncerrarCadastro or DescartarCadastro.
template <typename T>
using TCriarEditorCadastro = std::function<IEditorCadastro*(const T&)>;
template <typename T>
using TLerEditorCadastro = std::function<T(IEditorCadastro&)>;

namespace mensagens_controle {
inline const QString kEncerrarExclusao =
    QString::fromUtf8("Encerrar a conferência da exclusão sem confirmá-la?");
inline const QString kOrientacaoExclusao =
    QString::fromUtf8("Use Atualizar para encerrar a conferência da exclusão sem confirmá-la.");
inline const QString kConfirmaExclusao = QString::fromUtf8("Confirma a exclusão de %1?");
inline const QString kConfirmacaoIndeterminada = QString::fromUtf8("Confirmação indeterminada");
}  // namespace mensagens_controle

// Binds a list window, its memory list, the write flow and the register tab: the search
// fields, export, New/Edit/Delete/Refresh, the closing guard and the messages.
template <typename T>
class TControleGravacaoCadastro : public IControleCadastro {
public:
    // Only stores its arguments. The window and the list are kept by reference and must outlive
    // the controller. CriarFluxo is pure virtual here and cannot be reached from this constructor,
    // hence the separate Iniciar.
    TControleGravacaoCadastro(IJanelaListaCadastro& Form, platform::db::MemoryTable& ALista,
                              std::shared_ptr<IRepositorioListaCadastro<T>> Repositorio,
                              bool PodeExportar, bool CodigoTexto,
                              TCriarEditorCadastro<T> CriarEditor,
                              std::function<void()> AntesAtualizar = {})
        : FForm(Form),
          Lista(ALista),
          FCriarEditor(std::move(CriarEditor)),
          FCodigoTexto(CodigoTexto),
          FAntesAtualizar(std::move(AntesAtualizar)),
          FRepositorio(std::move(Repositorio)),
          FPodeExportar(PodeExportar) {}

    // The construction steps that need the slots: the title, the flow, the search, the
    // export and the first load. Run once, right after construction.
    void Iniciar() {
        FTitulo = FRepositorio->Titulo();
        FForm.DefinirTituloJanela(FTitulo);
        FFluxo = CriarFluxo(FRepositorio, FForm.PermissoesCadastro());
        // Codes are searched by exact match, as text or as an integer. The "0000" mask of a
        // numeric code is the one Recarregar puts on the list column, so both show codes alike.
        TCampoBusca codigo =
            TCampoBusca::Criar("CODIGO", QString::fromUtf8("Código"),
                               FCodigoTexto ? TModoBusca::bmTextoExato : TModoBusca::bmInteiroExato,
                               FCodigoTexto ? QString() : QStringLiteral("0000"), true);
        TCampoBusca descricao = TCampoBusca::Criar("DESCRICAO", QString::fromUtf8("Descrição"),
                                                   TModoBusca::bmContem, QString(), true);
        FForm.ConfigurarBusca(QString::fromUtf8("Buscar por código ou descrição"),
                              {codigo.EmDestaque(), descricao.EmDestaque()});
        FForm.ConfigurarExportacao(FTitulo, FPodeExportar);
        // The load comes last because it ends by re-applying the search configured above.
        AtualizarClick();
    }

    QString Titulo() const { return FTitulo; }
    TFluxoGravacaoCadastro<T>* Fluxo() const { return FFluxo.get(); }
    IEditorCadastro* Cadastro() const { return FCadastro; }

    void NovoClick() override { AbrirEditor(TAcaoCadastroSimples::csIncluir); }
    void EditarClick() override { AbrirEditor(TAcaoCadastroSimples::csEditar); }

    void ExcluirClick() override {
        // The closing guard also blocks a new delete while the flow has unfinished work. A
        // negative RecNo means that there is no current row to delete.
        if (!PodeFecharAba() || !FForm.PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir) ||
            !Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
            return;
        T dados = FRepositorio->LerParaAlteracao(TLinhaCadastro::DaLista(Lista));
        if (!FFluxo->RegistroIdentificado(dados))
            return;
        // The second button is the default, so a hasty Enter does not confirm the deletion. Any
        // answer other than yes leaves before the flow has started.
        if (TMensagemControl::ShowConfirmacaoComTitulo(
                FTitulo, mensagens_controle::kConfirmaExclusao.arg(DescreverRegistro(dados)),
                MB_DEFBUTTON2) != mrYes)
            return;
        if (FFluxo->Iniciar(TAcaoCadastroSimples::csExcluir, dados))
            ExecutarGravacao(dados);
    }

    void AtualizarClick() override {
        // A delete with unknown outcome has no tab with a button to end it, so refreshing is its
        // way out. It asks first, and declining leaves both the flow and the list as they are.
        if (FFluxo && FFluxo->ExclusaoIndeterminada()) {
            if (TMensagemControl::ShowConfirmacaoComTitulo(
                    FTitulo, mensagens_controle::kEncerrarExclusao, MB_DEFBUTTON2) != mrYes)
                return;
            FFluxo->EncerrarSemConfirmar();
            // Done before the reload, so the buttons are up to date even if loading fails.
            AtualizarAcoes();
        }
        // A failed load becomes a status text instead of an exception, which also lets Iniciar
        // finish when the first load fails.
        try {
            Recarregar();
            FForm.ExibirEstado(QString());
        } catch (const std::exception& e) {
            FForm.ExibirEstado(platform::db::ErrorText(e));
        }
    }

    // New works on an empty list, while Edit and Delete need at least one row. A delete with
    // unknown outcome turns off all three.
    void AtualizarAcoes() override {
        const bool indeterminada = FFluxo && FFluxo->ExclusaoIndeterminada();
        const bool possivel = !indeterminada && Lista.Active() && !Lista.IsEmpty();
        FForm.AtualizarAcoesCadastro(!indeterminada, possivel, possivel);
    }

    // Also the entry guard of AbrirEditor and ExcluirClick. Before Iniciar there is no flow, and
    // closing is allowed.
    bool PodeFecharAba() const override { return !FFluxo || FFluxo->PodeFechar(); }
    QString OrientacaoFechamento() const override {
        return FFluxo && FFluxo->ExclusaoIndeterminada() ? mensagens_controle::kOrientacaoExclusao
                                                         : QString();
    }

    // The tab's "Salvar".
    void SalvarCadastro() {
        // The tab's state is tested again here because the callback may run without the button
        // being enabled, for instance after MarcarIndeterminado.
        if (!FCadastro || !FCadastro->SalvarHabilitado())
            return;
        T dados = LerEditor(*FCadastro);
        ExecutarGravacao(dados);
    }

    // The tab's "Cancelar" (or "Encerrar sem confirmar").
    void FecharCadastro() {
        // A write whose outcome is unknown is ended as unconfirmed; anything else is a plain
        // cancellation.
        if (FFluxo) {
            if (FFluxo->Pendente())
                FFluxo->EncerrarSemConfirmar();
            else
                FFluxo->Cancelar();
        }
        if (FCadastro) {
            // Cleared before the call because the window releases the tab there; a nested call
            // then finds no tab instead of a dangling pointer.
            FCadastro = nullptr;
            FForm.EncerrarCadastro();
        }
        AtualizarAcoes();
    }

protected:
    virtual std::unique_ptr<TFluxoGravacaoCadastro<T>> CriarFluxo(
        std::shared_ptr<IRepositorioGravacaoCadastro<T>> Repositorio,
        TPermissoesCadastroSimples Permissoes) = 0;
    virtual T NovoRegistro() = 0;
    virtual T LerEditor(IEditorCadastro& Editor) = 0;
    virtual QString DescreverRegistro(const T& Dados) = 0;

private:
    // Lets exceptions through: AtualizarClick and ExecutarGravacao each catch them and word the
    // status differently.
    void Recarregar() {
        if (FAntesAtualizar)
            FAntesAtualizar();
        FRepositorio->Carregar(Lista);
        // Set after each load, once the column is there; text codes keep their own form.
        if (!FCodigoTexto && Lista.FieldIndex("CODIGO") >= 0)
            Lista.FieldDefRef("CODIGO").displayFormat = QStringLiteral("0000");
        FForm.ReaplicarBusca();
        AtualizarAcoes();
    }

    void AbrirEditor(TAcaoCadastroSimples Acao) {
        if (!PodeFecharAba() || !FForm.PermiteAcaoCadastro(Acao))
            return;
        T dados = NovoRegistro();
        if (Acao == TAcaoCadastroSimples::csEditar) {
            // Without a current row the edit goes on with a default-constructed record, and a tab
            // opens only if the flow accepts it in Iniciar.
            if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
                dados = T{};
            else
                dados = FRepositorio->LerParaAlteracao(TLinhaCadastro::DaLista(Lista));
        }
        if (!FFluxo->Iniciar(Acao, dados))
            return;
        IEditorCadastro* editor = nullptr;
        try {
            editor = FCriarEditor(dados);
            // Stored before the tab is embedded, so a button callback that runs during
            // MostrarCadastro already finds it.
            FCadastro = editor;
            const bool editar = Acao == TAcaoCadastroSimples::csEditar;
            editor->DefinirTitulo(
                (editar ? QString::fromUtf8("Editar — ") : QString::fromUtf8("Novo cadastro — ")) +
                    FTitulo,
                editar);
            // Both callbacks capture this controller, so the window must not run them after it is
            // destroyed.
            FForm.MostrarCadastro(
                editor, [this] { SalvarCadastro(); }, [this] { FecharCadastro(); });
        } catch (...) {
            // Undoes the opening in reverse: forget the tab, release it if it was created, then
            // cancel the operation started in the flow. Without the last step the flow would stay
            // in an operation that has no tab. The error still reaches the caller.
            FCadastro = nullptr;
            if (editor)
                FForm.DescartarCadastro(editor);
            FFluxo->Cancelar();
            throw;
        }
        AtualizarAcoes();
    }

    // Dados is passed by reference to the flow and used again after a confirmed write to find the
    // row in the reloaded list, so changes made by the flow, such as a generated code, are seen
    // there.
    void ExecutarGravacao(T& Dados) {
        QString mensagem;
        const TConfirmacaoCadastro r = FFluxo->Salvar(Dados, mensagem);
        switch (r) {
            case TConfirmacaoCadastro::ccConfirmada: {
                // Selectors of this registry reload their lists when they next open.
                IncrementarVersaoListaCadastro(FTitulo);
                if (FCadastro) {
                    FCadastro = nullptr;
                    FForm.EncerrarCadastro();
                }
                // Trimming drops the space left at the end when the flow gives no message.
                QString estado = (QString::fromUtf8("Operação confirmada. ") + mensagem).trimmed();
                // The write is already confirmed at this point, so a failing reload only adds a
                // hint to the status and must not look like a failed save.
                try {
                    Recarregar();
                    if (Lista.Active())
                        FRepositorio->Selecionar(Lista, Dados);
                    FForm.ReaplicarBusca();
                } catch (const std::exception& e) {
                    estado += QString::fromUtf8(" Atualize a lista. ") + platform::db::ErrorText(e);
                }
                FForm.ExibirEstado(estado);
                break;
            }
            case TConfirmacaoCadastro::ccIndeterminada:
                // The tab stays open and FCadastro stays set, so FecharCadastro can end the
                // pending write. A delete has no tab and uses the status line.
                if (FCadastro) {
                    FCadastro->MarcarIndeterminado(mensagem);
                } else {
                    FForm.ExibirEstado(mensagem);
                }
                // Updated before the warning is shown, so the buttons already match the flow while
                // the message is on screen.
                AtualizarAcoes();
                TMensagemControl::ShowAviso(mensagens_controle::kConfirmacaoIndeterminada,
                                            mensagem);
                break;
            case TConfirmacaoCadastro::ccRejeitada:
                // The tab is kept with what was typed, so the user can correct it.
                if (FCadastro)
                    FCadastro->AvisarValidacao(mensagem);
                else
                    TMensagemControl::ShowAviso(FTitulo, mensagem);
                AtualizarAcoes();
                break;
        }
    }

    IJanelaListaCadastro& FForm;
    platform::db::MemoryTable& Lista;
    TCriarEditorCadastro<T> FCriarEditor;
    // Also the key under which the list version is incremented after a confirmed write, so it has
    // to match the title that the selectors use.
    QString FTitulo;
    bool FCodigoTexto;
    std::function<void()> FAntesAtualizar;
    std::shared_ptr<IRepositorioListaCadastro<T>> FRepositorio;
    // Not owned. Non-null from the creation of a tab until it is closed, discarded or its write
    // confirmed.
    IEditorCadastro* FCadastro = nullptr;
    // Null until Iniciar. The refresh and closing methods allow for that, but opening a tab or
    // deleting uses it directly, so Iniciar must come first.
    std::unique_ptr<TFluxoGravacaoCadastro<T>> FFluxo;
    bool FPodeExportar;
};

// A controller whose record-specific operations are plain functions of the record type.
template <typename T>
class TControleCadastroTipado : public TControleGravacaoCadastro<T> {
public:
    // The base constructor runs before these functions are stored, so CriarFluxo can use them only
    // once construction is complete.
    TControleCadastroTipado(IJanelaListaCadastro& Form, platform::db::MemoryTable& Lista,
                            std::shared_ptr<IRepositorioListaCadastro<T>> Repositorio,
                            bool PodeExportar, bool CodigoTexto, TCriarEditorCadastro<T> Criar,
                            TLerEditorCadastro<T> Ler, TNovoRegistro<T> CriarRegistro,
                            TPrepararRegistro<T> Preparar, TIdentificarRegistro<T> Identificar,
                            TDescreverRegistro<T> DescreverRegistro,
                            std::function<void()> AntesAtualizar = {})
        : TControleGravacaoCadastro<T>(Form, Lista, std::move(Repositorio), PodeExportar,
                                       CodigoTexto, std::move(Criar), std::move(AntesAtualizar)),
          FNovo(std::move(CriarRegistro)),
          FPreparar(std::move(Preparar)),
          FIdentificar(std::move(Identificar)),
          FLer(std::move(Ler)),
          FDescrever(std::move(DescreverRegistro)) {}

protected:
    std::unique_ptr<TFluxoGravacaoCadastro<T>> CriarFluxo(
        std::shared_ptr<IRepositorioGravacaoCadastro<T>> Repositorio,
        TPermissoesCadastroSimples Permissoes) override {
        // Preparar and Identificar go to the flow, which applies the record's rules; the other
        // three functions are called by the controller itself.
        return std::make_unique<TFluxoComRegrasCadastro<T>>(std::move(Repositorio), Permissoes,
                                                            FPreparar, FIdentificar);
    }
    T NovoRegistro() override { return FNovo(); }
    T LerEditor(IEditorCadastro& Editor) override { return FLer(Editor); }
    QString DescreverRegistro(const T& Dados) override { return FDescrever(Dados); }

private:
    TNovoRegistro<T> FNovo;
    TPrepararRegistro<T> FPreparar;
    TIdentificarRegistro<T> FIdentificar;
    TLerEditorCadastro<T> FLer;
    TDescreverRegistro<T> FDescrever;
};

}  // namespace framework
