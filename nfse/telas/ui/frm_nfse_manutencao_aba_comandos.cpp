// The NFS-e list's commands: the fiscal actions on the selected RPS, one at a time in the
// whole program, the saved XML, the closing report, the copy and the delete.
#include "framework/forms/ui/barra_comandos_lista.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_log.h"
#include "nfse/telas/core/emissao_lista_nfse.h"
#include "nfse/telas/store/emissao_lista_nfse_fx.h"
#include "nfse/telas/store/manutencao_rps.h"
#include "nfse/telas/ui/frm_nfse_cancelamento.h"
#include "nfse/telas/ui/frm_nfse_enviar_email.h"
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"
#include "nfse/telas/ui/frm_rel_fechamento_nfse.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/ui/grade_dados.h"

#include <QApplication>
#include <QFileDialog>

namespace nfse {

using framework::TMensagemControl;
namespace t = textos_lista_nfse;

namespace {

// Carries out the list's commands on the selected row. A fiscal click checks its right, takes the
// row's code before any reload can move the cursor, and passes a lambda to ExecutarAcaoFiscal,
// which holds the program-wide reservation, locks the grid and search, and restores them on exit.
// Send, recover and cancel re-read the row through ConferirSelecao before they contact the
// service. Failures leave as exceptions, after TFimAcaoFiscal has closed the wait window. Delete,
// copy and the XML file bypass the runner; delete and copy share GravacaoConfirmada, which decides
// whether the list may be refreshed.
const QString kTituloAlertas = QStringLiteral("Alertas da NFS-e");

// The error of a refused command.
[[noreturn]] void Recusar(const QString& texto) {
    // Raised, not shown, so the caller stops at once; [[noreturn]] lets a guard end here without a
    // return after it.
    throw platform::base::ERecusa(texto);
}

// The end of a fiscal action, whatever its outcome: the wait window closed and, when given, the
// component's document list cleared.
struct TFimAcaoFiscal {
    // Not owned. Null means the action clears the documents itself or leaves them as they are.
    IEmissaoListaNFSe* Documentos;
    ~TFimAcaoFiscal() {
        if (Documentos) {
            // A destructor may run while another exception unwinds the stack; one escaping from
            // Limpar would end the program.
            try {
                Documentos->Limpar();
            } catch (...) {
                // The action's own outcome is what the user is told.
            }
        }
        TMensagemControl::FecharAguardar();
    }
};

}  // namespace

// Reloads the list under the filters already applied and hands ConferirSelecaoNFSe what the row
// holds now. For a draft issued elsewhere meanwhile, a send passes Emitida false while linha reads
// {true, false}; the check raises and Emitir is not reached. linha stays empty when there is no
// code or the row is gone from the list.
void TfrmNFSeManutencaoAba::ConferirSelecao(int Codigo, bool Emitida) {
    std::optional<TLinhaConferidaNFSe> linha;
    if (Codigo > 0) {
        RecarregarComFiltrosAplicados(Codigo);
        // After the reload the cursor may stand on another row, whose values must not be taken for
        // this RPS.
        if (CodigoSelecionado() == Codigo)
            linha = TLinhaConferidaNFSe{!Valor("ID_NFSE").isNull(),
                                        !Valor("DTHR_CANCELAMENTO").isNull()};
    }
    ConferirSelecaoNFSe(Codigo, Emitida, linha);
}

// Called by the emission side while an action runs. A waiting component closes the window; another
// state is logged and shown in it.
void TfrmNFSeManutencaoAba::MudancaDeEstado(const TStatusComponenteNFSe& Estado) {
    if (!Estado.EmEspera) {
        TMensagemControl::FecharAguardar();
    } else {
        framework::RegistrarLogInfo(QStringLiteral("TNFEletronica.FxNFeStatusChange: %1 - %2")
                                        .arg(Estado.Ambiente, Estado.Mensagem));
        TMensagemControl::ShowAguardar(Estado.Ambiente + QStringLiteral("   - ") + Estado.Mensagem,
                                       0, 0);
    }
    // The action blocks the click handler, so pending events are handled here to let the window
    // repaint. User input is delivered too, which is why the runner disables the grid and refuses
    // a second action.
    QApplication::processEvents();
}

// Runs Acao synchronously: it has ended, or raised, when this returns. The locals are destroyed in
// reverse order, so restaurar gives the tab back first and reserva frees the program-wide flag
// last.
void TfrmNFSeManutencaoAba::ExecutarAcaoFiscal(
    const std::function<void(IEmissaoListaNFSe&)>& Acao) {
    // Tested before the reservation is taken. An open editor in this tab blocks the action just as
    // a fiscal action running in another tab does.
    if (CadastroExibido() || OperacaoFiscalNFSeEmCurso()) {
        TMensagemControl::ShowAviso(t::kTitulo, t::kOperacaoEmAndamento);
        return;
    }
    // A factory set through DefinirServicos takes precedence over the session's emission object;
    // it is asked at each action, not kept.
    IEmissaoListaNFSe* emissao =
        Servicos().Emissao ? Servicos().Emissao() : EmissaoListaNFSeDaSessao();
    if (!emissao)
        Recusar(QString::fromUtf8("O módulo de emissão de NFS-e não está disponível."));
    // Must be a named local: a temporary would release the flag at the end of this statement.
    TReservaOperacaoFiscalNFSe reserva;
    FAcaoFiscalEmCurso = true;
    gridDados->setEnabled(false);
    pnBusca->setEnabled(false);
    // The first callback captures this tab, so it may not stay registered beyond the action;
    // Restaurar removes it.
    emissao->DefinirEventos([this](const TStatusComponenteNFSe& e) { MudancaDeEstado(e); },
                            [](const QString& linha) { framework::RegistrarLogInfo(linha); });
    AtualizarAcoes();
    // Restores the tab in every case, also when the action raises.
    struct Restaurar {
        // Plain references are enough, because the tab and the emission object both outlive this
        // call's frame.
        TfrmNFSeManutencaoAba& aba;
        IEmissaoListaNFSe& emissao;
        ~Restaurar() {
            emissao.DefinirEventos({}, {});
            aba.FAcaoFiscalEmCurso = false;
            aba.gridDados->setEnabled(true);
            aba.pnBusca->setEnabled(true);
            aba.AtualizarAcoes();
        }
    } restaurar{*this, *emissao};
    Acao(*emissao);
}

// With an empty file name ObterXML only gives back the stored text; SalvarXMLClick passes a path
// to have it written to disk.
void TfrmNFSeManutencaoAba::Visualizar(IEmissaoListaNFSe& Emissao, int Codigo, bool Cancelada) {
    const QString xml = FPersistencia->ObterXML(Codigo, QString());
    Emissao.Visualizar(xml, Cancelada);
}

// Sends the selected draft. autorizada and gravada follow how far the send got, so that a later
// failure is reported correctly: false and false is a plain send error, true and false warns the
// user to consult the service before sending again.
void TfrmNFSeManutencaoAba::EnviarClick() {
    if (!Permitido(TComandoNFSe::Enviar))
        return;
    const int codigo = CodigoSelecionado();
    ExecutarAcaoFiscal([this, codigo](IEmissaoListaNFSe& emissao) {
        // Kept outside the try, so a refused selection reaches the user in its own words and not
        // wrapped as a send failure.
        ConferirSelecao(codigo, false);
        const TFimAcaoFiscal fim{nullptr};
        bool autorizada = false;
        bool gravada = false;
        try {
            emissao.Configurar();
            TResultadoEmissaoNFSe r;
            try {
                r = emissao.Emitir(codigo);
                // One confirmed answer sets both flags; authorised without being recorded arrives
                // as the exception below.
                autorizada = gravada = AutorizacaoConfirmada(r);
            } catch (const EAutorizacaoNFSeNaoGravada&) {
                // Sets the flags for the outer handler, which builds the message, and passes the
                // exception on to it.
                autorizada = true;
                gravada = false;
                throw;
            }
            // Errors come before the alerts and the success branch, so an answer holding both
            // shows only the errors.
            if (!r.MensagensErros.isEmpty())
                throw platform::base::ERecusa(r.MensagensErros);
            // The alerts of an authorised send wait until the list has been reloaded, further
            // down.
            if (!r.MensagensAlertas.isEmpty() && !autorizada)
                TMensagemControl::ShowAviso(kTituloAlertas, r.MensagensAlertas);
            if (r.Sucesso && autorizada) {
                // Divergences are only shown afterwards; they do not undo an authorisation already
                // recorded.
                const QString divergencias = emissao.ConferirRTC(codigo, r.XMLNFSe);
                RecarregarComFiltrosAplicados(codigo);
                if (!r.MensagensAlertas.isEmpty()) {
                    // The NFS-e already exists here, so trouble in showing the alerts must neither
                    // read as a failed send nor skip the divergences and the preview.
                    try {
                        TMensagemControl::ShowAviso(kTituloAlertas, r.MensagensAlertas);
                    } catch (const std::exception& e) {
                        TMensagemControl::ShowAviso(kTituloAlertas,
                                                    QStringLiteral("NFS-e autorizada e gravada. ") +
                                                        platform::db::ErrorText(e));
                    }
                }
                if (!divergencias.isEmpty())
                    TMensagemControl::ShowAviso(QStringLiteral("Conferencia RTC"),
                                                MensagemConferenciaRTC(divergencias));
                Visualizar(emissao, codigo, false);
            }
        } catch (const framework::EAbort&) {
            // Caught ahead of the general handler, which would turn an abort into a DbError with a
            // send failure text.
            throw;
        } catch (const std::exception& e) {
            throw platform::db::DbError(
                MensagemFalhaEnvioNFSe(autorizada, gravada, platform::db::ErrorText(e)));
        }
        // Reached only without an exception. As fim holds null, a failed send leaves the
        // component's document list untouched.
        emissao.Limpar();
        RecarregarComFiltrosAplicados(codigo);
    });
}

// Asks for an authorisation the list does not show yet, so the row must still be without an NFS-e.
// RecuperarAutorizacao returns nothing: a failure has to come as an exception, and reaching the
// message means success.
void TfrmNFSeManutencaoAba::RecuperarClick() {
    if (!Permitido(TComandoNFSe::Recuperar))
        return;
    const int codigo = CodigoSelecionado();
    ExecutarAcaoFiscal([this, codigo](IEmissaoListaNFSe& emissao) {
        // Given the emission object and created before the check, so the documents are cleared on
        // success, on failure and on a refused selection alike.
        const TFimAcaoFiscal fim{&emissao};
        ConferirSelecao(codigo, false);
        emissao.Configurar();
        emissao.RecuperarAutorizacao(codigo);
        RecarregarComFiltrosAplicados(codigo);
        TMensagemControl::ShowInformacao(
            t::kTitulo, QStringLiteral("Autorizacao recuperada da SEFIN e gravada no RPS."));
    });
}

// Cancels under a marker kept in the database. ReservarCancelamento sets it before the request, a
// refusal removes it, and recording the cancellation ends it. A marker found on entry therefore
// means an earlier request whose outcome is open, and the service is asked before a new one is
// sent.
void TfrmNFSeManutencaoAba::CancelarClick() {
    if (!Permitido(TComandoNFSe::Cancelar))
        return;
    const int codigo = CodigoSelecionado();
    const QString numero = Valor("ID_NFSE").toString();
    ExecutarAcaoFiscal([this, codigo, numero](IEmissaoListaNFSe& emissao) {
        const TFimAcaoFiscal fim{nullptr};
        ConferirSelecao(codigo, true);
        emissao.Configurar();
        // A request sent before whose answer was never recorded: its outcome is asked first.
        if (FPersistencia->CancelamentoPendente(codigo) > 0) {
            const QString xml = FPersistencia->ObterXML(codigo, QString());
            // Gravado ends the command. If the service holds no such cancellation the marker is
            // cleared and the flow goes on to the dialog; an answer that settles nothing raises
            // and keeps the marker.
            if (FPersistencia->ResolverCancelamentoPendente(codigo,
                                                            emissao.ConsultarCancelamento(xml)) ==
                TDesfechoCancelamentoPendente::Gravado) {
                RecarregarComFiltrosAplicados(codigo);
                TMensagemControl::ShowInformacao(
                    QStringLiteral("Aviso!"),
                    QStringLiteral("Cancelamento confirmado pela SEFIN e gravado no RPS."));
                return;
            }
        }
        TNFSeCancelamentoRetorno retorno;
        // Dismissing the dialog leaves before the marker is set, so there is nothing to undo.
        if (!TfrmNFSEcancelamento::CancelarNFSe(this, numero, retorno))
            return;
        // The dialog may have stayed open for long, and another workstation may have cancelled the
        // NFS-e meanwhile.
        ConferirSelecao(codigo, true);
        const QString xml = FPersistencia->ObterXML(codigo, QString());
        const QString versao = framework::VersaoAplicativo();
        // Has to come after the XML is read and before the request: a read that fails leaves no
        // marker, and a request whose answer is lost always leaves one.
        FPersistencia->ReservarCancelamento(codigo);
        const TResultadoCancelamentoNFSe r =
            emissao.Cancelar(xml, versao, retorno.Motivo, retorno.Justificativa);
        // Without an answer the service may have registered it: the marker stays, and the next
        // "Cancelar NFS-e" asks the service before anything is sent again.
        if (!r.Sucesso && r.SemResposta)
            throw platform::base::ERecusa(
                r.Erros + QStringLiteral("\r\n  A SEFIN nao respondeu ao pedido de cancelamento."
                                         "\r\n  Use Cancelar NFS-e novamente para consulta-lo."));
        // A definite refusal frees the marker before the errors are raised below; otherwise the
        // next click would query a request already answered.
        if (!r.Sucesso)
            FPersistencia->LiberarCancelamento(codigo);
        if (!r.Erros.isEmpty())
            throw platform::base::ERecusa(r.Erros);
        if (!r.Alertas.isEmpty())
            TMensagemControl::ShowAviso(kTituloAlertas, r.Alertas);
        // Refused without any error text: the marker is already free, and only this notice tells
        // the user.
        if (!r.Sucesso) {
            TMensagemControl::ShowInformacao(
                QStringLiteral("Aviso!"), QString::fromUtf8("Cancelamento não pode ser efetuado!"));
            return;
        }
        try {
            FPersistencia->GravarCancelamento(codigo, r);
        } catch (const std::exception& e) {
            // The marker stays: the next "Cancelar NFS-e" asks the service and records it.
            throw platform::db::DbError(
                QStringLiteral("  A SEFIN confirmou o cancelamento, mas nao foi possivel grava-lo."
                               "\r\n  Use Cancelar NFS-e novamente para grava-lo:\r\n  ") +
                platform::db::ErrorText(e));
        }
        RecarregarComFiltrosAplicados(codigo);
        TMensagemControl::ShowInformacao(QStringLiteral("Aviso!"),
                                         QStringLiteral("NFS-e cancelada com sucesso!"));
    });
}

// Only reads, so the row is not checked again; the cancelled state is the one listed at the click.
void TfrmNFSeManutencaoAba::VisualizarClick() {
    if (!Permitido(TComandoNFSe::Visualizar))
        return;
    const int codigo = CodigoSelecionado();
    const bool cancelada = !Valor("DTHR_CANCELAMENTO").isNull();
    ExecutarAcaoFiscal([this, codigo, cancelada](IEmissaoListaNFSe& emissao) {
        const TFimAcaoFiscal fim{nullptr};
        emissao.Configurar();
        Visualizar(emissao, codigo, cancelada);
    });
}

void TfrmNFSeManutencaoAba::EnviarEmailClick() {
    if (!Permitido(TComandoNFSe::EnviarEmail))
        return;
    // Counted before the runner starts, so the refusal does not touch the reservation or the wait
    // window.
    if (gridDados->QuantidadeSelecionada() > 1)
        Recusar(QStringLiteral("Selecione apenas uma NFS-e para enviar por e-mail."));
    const int codigo = CodigoSelecionado();
    const QString email = Valor("CLI_EMAIL").toString().trimmed();
    ExecutarAcaoFiscal([this, codigo, email](IEmissaoListaNFSe& emissao) {
        // Declared before the dialog and so destroyed after it: the documents are cleared once the
        // dialog using the emission object is gone.
        const TFimAcaoFiscal fim{&emissao};
        emissao.Configurar();
        TfrmNFSeEnviarEmail dialogo(this, emissao);
        dialogo.FXML = FPersistencia->ObterXML(codigo, QString());
        dialogo.FEmailDestinatario = email;
        // Modal, so the reservation stays held until the user closes the dialog.
        dialogo.exec();
    });
}

// Needs no selected row. Errors raise, while alerts are shown and the availability message still
// follows.
void TfrmNFSeManutencaoAba::VerificarStatusClick() {
    if (!Permitido(TComandoNFSe::VerificarStatus))
        return;
    ExecutarAcaoFiscal([](IEmissaoListaNFSe& emissao) {
        const TFimAcaoFiscal fim{nullptr};
        emissao.Configurar();
        const TResultadoVerificacaoNFSe r = emissao.VerificarStatus();
        if (!r.Erros.isEmpty())
            throw platform::base::ERecusa(r.Erros);
        if (!r.Alertas.isEmpty())
            TMensagemControl::ShowAviso(kTituloAlertas, r.Alertas);
        TMensagemControl::ShowInformacao(
            QStringLiteral("Aviso"),
            r.Sucesso ? QString::fromUtf8("Webservice em operação!")
                      : QString::fromUtf8(
                            "Webservice indisponível ou retorno em branco, tente novamente!"));
    });
}

// Works on the stored XML alone, without the fiscal runner. Unlike most clicks it raises when the
// row does not qualify, so the user learns why nothing was saved.
void TfrmNFSeManutencaoAba::SalvarXMLClick() {
    const int codigo = CodigoSelecionado();
    if (!ComandoNFSeHabilitado(TComandoNFSe::SalvarXML, EstadoAtual()) || codigo <= 0)
        Recusar(QString::fromUtf8("A NFS-e selecionada não possui XML autorizado."));
    // NFS-e 904 is proposed as NFSe-904.xml.
    const QString proposto = QStringLiteral("NFSe-%1.xml").arg(Valor("ID_NFSE").toString());
    QString arquivo;
    if (Servicos().SalvarArquivoXML) {
        arquivo = Servicos().SalvarArquivoXML(proposto);
    } else {
        QFileDialog dialogo(this, QStringLiteral("Salvar XML da NFS-e"), proposto,
                            QStringLiteral("Arquivo XML (*.xml)"));
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(QStringLiteral("xml"));
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
            arquivo = dialogo.selectedFiles().constFirst();
    }
    // No name means the user dismissed the dialog.
    if (arquivo.isEmpty())
        return;
    FPersistencia->ObterXML(codigo, arquivo);
    TMensagemControl::ShowInformacao(QStringLiteral("Aviso"),
                                     QStringLiteral("XML salvo em \"%1\".").arg(arquivo));
}

void TfrmNFSeManutencaoAba::FechamentoClick() {
    if (!Permitido(TComandoNFSe::Fechamento))
        return;
    // The replacement gets the same window and menu name as the real opening, so the right in use
    // can be observed.
    if (Servicos().AbrirFechamento) {
        Servicos().AbrirFechamento(window(), kMenuNFSe);
        return;
    }
    // The NFS-e menu item's right governs the report too.
    framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelFechamentoNFSe>(
        window(), framework::UsuarioSessao(), kMenuNFSe);
}

void TfrmNFSeManutencaoAba::ExcluirClick() {
    const int codigo = CodigoSelecionado();
    if (!ComandoNFSeHabilitado(TComandoNFSe::Excluir, EstadoAtual()) || codigo <= 0)
        return;
    // The question has No as its default button; any answer other than Yes leaves the RPS alone.
    if (TMensagemControl::ShowCaixa(QStringLiteral("Excluir o RPS selecionado e seus itens?"),
                                    t::kTitulo,
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    if (!GravacaoConfirmada(FPersistencia->Excluir(codigo),
                            QString::fromUtf8("Exclusão confirmada. ")))
        return;
    // The RPS is already deleted, so a failed refresh is told as such and not as a failed delete.
    try {
        AtualizarLinha(codigo);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(
            t::kTitulo,
            QString::fromUtf8("RPS excluído. Atualize a lista. ") + platform::db::ErrorText(e));
    }
}

// Copies the selected RPS under the current user and tries to show the copy. The steps after the
// confirmed write concern only the list: their failure does not undo the copy.
void TfrmNFSeManutencaoAba::ClonarClick() {
    const int codigo = CodigoSelecionado();
    if (!ComandoNFSeHabilitado(TComandoNFSe::Clonar, EstadoAtual()) || codigo <= 0 ||
        gridDados->QuantidadeSelecionada() > 1)
        Recusar(QStringLiteral("Selecione apenas uma NFS-e para clonar."));
    if (TMensagemControl::ShowCaixa(
            QString::fromUtf8("Deseja criar uma cópia da NFS-e selecionada?"),
            QString::fromUtf8("Confirmação"),
            framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    const TResultadoGravacaoRPS r = FPersistencia->Clonar(codigo, FUsuarioCodigo);
    if (!GravacaoConfirmada(r, QStringLiteral("Clonagem confirmada. ")))
        return;
    try {
        // r.Codigo is the new RPS, not the one copied from.
        AtualizarLinha(r.Codigo);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(t::kTitulo,
                                    QStringLiteral("RPS %1 criado. Atualize a lista. %2")
                                        .arg(r.Codigo)
                                        .arg(platform::db::ErrorText(e)));
        return;
    }
    // The applied filter may hide the copy: a search for NFS-e 905 finds the original, but not a
    // copy that has no such number.
    if (!Lista.Locate({QStringLiteral("ID_RPS")}, {r.Codigo}))
        TMensagemControl::ShowInformacao(
            QStringLiteral("Aviso"),
            QStringLiteral("RPS %1 criado. Consulte pela data de cadastro para localizar a "
                           "cópia.")
                .arg(r.Codigo));
    gridDados->Recarregar();
    AtualizarAcoes();
}

// Returns true only for a confirmed write, which may still carry a warning; Confirmacao goes in
// front so that it does not read as a failure. For other outcomes the user has been told on
// return, and callers just stop.
bool TfrmNFSeManutencaoAba::GravacaoConfirmada(const TResultadoGravacaoRPS& r,
                                               const QString& Confirmacao) {
    if (r.Estado == TEstadoGravacaoRPS::rpsConfirmado) {
        if (!r.Mensagem.isEmpty())
            TMensagemControl::ShowAviso(t::kTitulo, Confirmacao + r.Mensagem);
        return true;
    }
    // Refused or of unknown outcome; after an unknown one, copy and delete stay off.
    FAlteracaoIndeterminada =
        FAlteracaoIndeterminada || r.Estado == TEstadoGravacaoRPS::rpsIndeterminado;
    AtualizarAcoes();
    TMensagemControl::ShowAviso(t::kTitulo, r.Mensagem);
    return false;
}

}  // namespace nfse
