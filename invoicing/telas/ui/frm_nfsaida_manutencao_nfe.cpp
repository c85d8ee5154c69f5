// The NF-e commands of the outgoing-note list: send, situation query and re-send after 217,
// recovery and linking of an authorised XML, the access key, XML files and the web-service
// status.
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "finance/reports/ui/frm_previa_carne_duplicata.h"
#include "framework/dfevalidacao/ui/frm_nfeletronica_validacao.h"
#include "framework/forms/core/parametros_selecao.h"
#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_log.h"
#include "invoicing/emission/store/rotinas_emissao_nfsaida.h"
#include "invoicing/nfe_dm/store/nf_eletronica.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "invoicing/telas/ui/frm_nfeletronica_abas.h"
#include "invoicing/telas/ui/frm_nfeletronica_email.h"
#include "invoicing/telas/ui/frm_nfeletronica_operacoes.h"
#include "invoicing/telas/ui/vinculo_xml_nfsaida.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/grade_dados.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>

namespace invoicing {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

namespace {

// Asks for a folder through the replaceable service when one is set, otherwise through Qt's
// dialog. Both answer with an empty string on cancel, and callers test for that.
QString EscolherPasta(QWidget* dono, const QString& titulo) {
    if (auto& f = TfrmNFSaidaManutencao::Servicos().EscolherPasta)
        return f(titulo);
    return QFileDialog::getExistingDirectory(dono, titulo);
}

// Converts a field value to money. A value already stored as Currency is returned untouched, with
// no detour through text or floating point. Otherwise its text is parsed, and the conversion from
// double is the fallback when parsing gives no result.
platform::base::Currency Moeda(const QVariant& v) {
    if (v.userType() == qMetaTypeId<platform::base::Currency>())
        return v.value<platform::base::Currency>();
    return platform::base::Currency::Parse(v.toString())
        .value_or(platform::base::Currency::FromDoubleBankers(v.toDouble()));
}

// A plain function with no arguments, so btnNFEletronicaEnviarClick can hand it to the emission
// flow uncalled, leaving the flow to obtain a batch number when it needs one.
std::int64_t NumeroLote() {
    return framework::GetNumeroLote();
}

}  // namespace

// Each call gives the caller a session it owns. Settings changed on it, such as printer, preview
// or PDF folder, therefore end with the command. The replaceable service, when set, takes the
// place of the database configuration.
std::unique_ptr<TSessaoNFeFx> TfrmNFSaidaManutencao::CriarSessaoNFe() const {
    if (auto& f = Servicos().CriarSessao)
        return f();
    return TSessaoNFeFx::CriarConfigurada(FDefinicao);
}

// The operation's results come back through variables its lambda captures by reference, so callers
// read them after this call returns.
void TfrmNFSaidaManutencao::ExecutarFiscal(const std::function<void()>& Operacao) {
    framework::ExecutarComProgressoFiscal(FProgressoFiscal, Operacao);
}

// Takes a copy of the focused note's data. Callers do this before the fiscal operation because a
// reload of the list can change the focused row, and the copy keeps naming the note the command
// began with.
TNotaEnvioNFSaida TfrmNFSaidaManutencao::DadosEnvioNotaSelecionada() const {
    TNotaEnvioNFSaida d;
    d.Nota = TIdentidadeNFSaida::Criar(Valor("NFS_SERIE").toInt(), Valor("NFS_IDNFSAIDA").toInt());
    d.Tipo = Valor("NFS_TIPO");
    d.Situacao = Valor("NFS_SITUACAO");
    d.Chave = Valor("NFS_NFE_CHAVE");
    d.DataEmissao = Lista.Value(QStringLiteral("NFS_DTEMISSAO")).toDateTime();
    return d;
}

// Stops a command with a readable message when no emission flow has been supplied. Handlers call
// it before they use FFluxoEmissao, which may be null until DefinirFluxoEmissao has run.
void TfrmNFSaidaManutencao::ExigirFluxo() const {
    if (!FFluxoEmissao)
        throw framework::EInvalidOpException(
            QString::fromUtf8("A emissão de NF-e não está disponível nesta janela."));
}

// ---- send ----

void TfrmNFSaidaManutencao::btnNFEletronicaEnviarClick() {
    // The handler is public and can be called without a click, so the button's state and the
    // presence of a note are tested here too.
    if (!btnNFEletronicaEnviar->isEnabled() || !NotaFocada().Existe)
        return;
    // The button's state is no right: the edit right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csEditar))
        return;
    ExigirFluxo();
    LimitarSelecao(1);
    // Captured before the send because the flow receives a callback that reloads the list while it
    // runs. The result below is still shown for dados.Nota, whatever row is focused by then.
    const TNotaEnvioNFSaida dados = DadosEnvioNotaSelecionada();
    TResultadoEnvioNFSaida r;
    // Enviar gets two callbacks: one writes progress text to the wait window, the other reloads
    // the list. Both capture this window, and r is filled by reference for the switch that
    // follows.
    ExecutarFiscal([&] {
        r = FFluxoEmissao->Enviar(
            dados, framework::UsuarioSessao().Nome(), framework::NomeTerminal(), NumeroLote,
            [this](const QString& m) { AtualizarProgressoFiscal(m); },
            [this] { RecarregarNotas(); });
    });
    // The outcome decides what the user sees: the result tab for a finished send, the validation
    // window for rejected data, the query's own messages when the flow ended in a query, or an
    // error box.
    switch (r.Estado) {
        case TEstadoEnvioNFSaida::eeConcluido:
            ExibirResultadoEnvio(r.Autorizadas, r.NaoAutorizadas, r.Denegadas);
            break;
        case TEstadoEnvioNFSaida::eeValidacao:
            if (auto& f = Servicos().Validacao)
                f(r.Detalhe, r.Mensagem);
            else
                framework::TfrmNFEletronicaValidacao::MostrarMensagem(
                    r.Detalhe, r.Mensagem, framework::TMsgValidacaoDFeTipo::tpNFe);
            break;
        case TEstadoEnvioNFSaida::eeConsultar:
            ExibirResultadoConsulta(r.Consulta, dados.Nota);
            break;
        case TEstadoEnvioNFSaida::eeErro:
            TMensagemControl::ShowErroComTitulo(
                QStringLiteral("Erro"),
                QString::fromUtf8("Ocorreu o seguinte erro ao tentar enviar a nota "
                                  "fiscal eletrônica:\r\n\r\n%1")
                    .arg(r.Mensagem));
            break;
    }
}

// ---- situation query and re-send ----

void TfrmNFSaidaManutencao::btnNFEletronicaConsultarClick() {
    // Queries the focused note's situation. It is also the last step of dxBarButton2Click and
    // btnNFeCarregarXMLArquivoClick, which call it after storing an XML.
    if (!NotaFocada().Existe)
        return;
    ExigirFluxo();
    // The reload makes the query work on the note's present data. It may also leave no row
    // focused, which is why the note is tested a second time before its XML is read.
    RecarregarNotas();
    if (!NotaFocada().Existe)
        return;
    const QString xml = XMLNotaSelecionada();
    if (xml.trimmed().isEmpty())
        throw platform::db::DbError(QString::fromUtf8("Erro, XML válido não foi encontrado"));
    ConsultarSituacaoNFe(xml);
}

// Sends the note's identity, situation, key and XML to the flow, reloads the list and then shows
// the answer. The caller must have checked that the flow exists and that the XML is not blank.
void TfrmNFSaidaManutencao::ConsultarSituacaoNFe(const QString& XML) {
    TNotaEnvioNFSaida dados;
    dados.Nota =
        TIdentidadeNFSaida::Criar(Valor("NFS_SERIE").toInt(), Valor("NFS_IDNFSAIDA").toInt());
    dados.Situacao = Valor("NFS_SITUACAO");
    dados.Chave = Valor("NFS_NFE_CHAVE");
    TResultadoConsultaNFSaida r;
    // The edit right is read before the operation and passed along, so the flow knows whether this
    // user may re-send. The query itself does not require that right.
    const bool reenvio = Direito(TAcaoCadastroSimples::csEditar);
    ExecutarFiscal([&] {
        r = FFluxoEmissao->Consultar(dados, XML, framework::UsuarioSessao().Nome(),
                                     framework::NomeTerminal(), reenvio);
    });
    // The list is refreshed before the message opens, so the rows behind it already reflect the
    // query. The message uses the identity saved in dados, not the focused row.
    RecarregarNotas();
    ExibirResultadoConsulta(r, dados.Nota);
}

void TfrmNFSaidaManutencao::ExibirResultadoConsulta(const TResultadoConsultaNFSaida& r,
                                                    const TIdentidadeNFSaida& Nota) {
    // The formatted key is prepared once because the authorised, cancelled, denied and error
    // messages all include it.
    const QString texto =
        QStringLiteral("Chave de acesso: ") + dfe::util::FormatarChaveAcesso(r.Chave);
    // These are the authority's status codes. Those meaning authorised, cancelled or denied just
    // inform the user. Code 217, the note not being found there, can lead to a re-send, and any
    // other code is reported as an error.
    switch (r.Status) {
        case 100:
        case 150:
            TMensagemControl::ShowInformacao(QStringLiteral("Nota fiscal autorizada para uso"),
                                             texto);
            return;
        case 101:
            TMensagemControl::ShowInformacao(QStringLiteral("Nota fiscal cancelada"), texto);
            return;
        case 110:
        case 301:
        case 302:
        case 303:
            TMensagemControl::ShowInformacao(QStringLiteral("Nota fiscal denegada"), texto);
            return;
        case 217:
            // A re-send needs the batch of the original signed XML. A blank batch, including one
            // made of spaces, leaves nothing to re-send, so the reason is shown instead.
            if (!r.Lote.trimmed().isEmpty())
                ConfirmarReenvioNFe(Nota, r.Chave, r.Lote.trimmed());
            else
                TMensagemControl::ShowAviso(QString::fromUtf8("Consulta de situação"), r.Motivo);
            return;
        default:
            // The two-argument form of arg fills both places in one pass, so a "%2" inside the
            // returned message is not taken for a placeholder.
            TMensagemControl::ShowErroComTitulo(
                QStringLiteral("Erro"),
                QString::fromUtf8("Ocorreu o seguinte erro ao consultar a nota fiscal "
                                  "eletrônica\r\n\r\n%1\r\n\r\n%2")
                    .arg(r.Mensagem, texto));
    }
}

void TfrmNFSaidaManutencao::ConfirmarReenvioNFe(const TIdentidadeNFSaida& Nota,
                                                const QString& Chave, const QString& Lote) {
    // The second button is the default, so pressing Enter without reading does not re-send. Any
    // answer other than yes leaves the note untouched.
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Reenvio de NF-e"),
            QString::fromUtf8("A SEFAZ não localizou a NF-e %1, série %2 (217). Deseja reenviar "
                              "o XML assinado original do lote %3?")
                .arg(Nota.Numero)
                .arg(Nota.Serie)
                .arg(Lote),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    // The re-send changes the note: the edit right is checked where it runs.
    if (!Direito(TAcaoCadastroSimples::csEditar))
        return;
    TResultadoConsultaNFSaida r;
    try {
        // The re-send runs under the same wait window as the query. Nothing is displayed from
        // inside the lambda except progress text; the answer is shown after the window is done.
        ExecutarFiscal([&] {
            AtualizarProgressoFiscal(
                QString::fromUtf8("Conferindo a situação e reenviando o XML assinado..."));
            r = FFluxoEmissao->Reenviar(Nota, Chave, Lote, framework::UsuarioSessao().Nome(),
                                        framework::NomeTerminal());
        });
    } catch (const std::exception& e) {
        // The failure is handled here and not passed on, because the list must be reloaded in this
        // case too: the attempt may have changed the note before it failed.
        TMensagemControl::ShowErroComTitulo(QStringLiteral("Erro"), platform::db::ErrorText(e));
        RecarregarNotas();
        return;
    }
    RecarregarNotas();
    // Returns to the method that called this one, so a second 217 with a batch asks again. Each
    // round needs a new confirmation, and refusing it ends the exchange.
    ExibirResultadoConsulta(r, Nota);
}

// ---- recovery and linking of an authorised XML ----

void TfrmNFSaidaManutencao::dxBarButton2Click() {
    // Asks the flow to recover the note's authorised XML. When nothing is recovered the command
    // ends without a message; when it succeeds, the list is reloaded and the usual query confirms
    // the situation.
    if (!NotaFocada().Existe)
        return;
    ExigirFluxo();
    const TNotaEnvioNFSaida dados = DadosEnvioNotaSelecionada();
    bool recuperado = false;
    ExecutarFiscal([&] { recuperado = FFluxoEmissao->RecuperarXML(dados); });
    if (!recuperado)
        return;
    RecarregarNotas();
    btnNFEletronicaConsultarClick();
}

void TfrmNFSaidaManutencao::btnNFeCarregarXMLArquivoClick() {
    // Links an XML file chosen by the user to the focused note. The steps run in a fixed order:
    // file, supervisor confirmation, log entry, reading of the authorisation, linking, reload and
    // query. Cancelling either of the first two ends it with nothing changed.
    if (!NotaFocada().Existe)
        return;
    ExigirFluxo();
    // The note's identity and situation are fixed before any dialog opens, so the file is linked
    // to the note that was focused when the command began.
    const int serie = Valor("NFS_SERIE").toInt();
    const int numero = Valor("NFS_IDNFSAIDA").toInt();
    const QString situacao = Valor("NFS_SITUACAO");
    const QString arquivo = Servicos().AbrirArquivoXML ? Servicos().AbrirArquivoXML()
                                                       : QFileDialog::getOpenFileName(
                                                             this, QString(), QString(),
                                                             QStringLiteral("Arquivo XML (*.xml)"));
    if (arquivo.isEmpty())
        return;
    // The supervisor is asked after a file has been chosen, so cancelling the file dialog does not
    // cost a confirmation.
    const bool supervisor = Servicos().ConfirmarSupervisor
                                ? Servicos().ConfirmarSupervisor()
                                : framework::TfrmLogin::ConfirmarSupervisor(true);
    if (!supervisor)
        return;
    // Logged after the confirmation and before the file is opened, so an attempt that fails on an
    // unreadable or unsuitable file leaves a record too.
    framework::RegistrarLogInfo(
        QStringLiteral("Carregar XML para nota fiscal: Série=%1, Número=%2, Arquivo='%3'")
            .arg(serie)
            .arg(numero)
            .arg(arquivo));
    // The file is kept as raw bytes and the same bytes go to the reading and to the linking, so no
    // text conversion alters the signed document.
    QByteArray bytes;
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw platform::db::DbError(
                QString::fromUtf8("Selecione um arquivo XML com uma única NF-e."));
        bytes = f.readAll();
    }
    TAutorizacaoXMLNFSaida a;
    {
        // The inner block ends the session as soon as the authorisation has been read, before the
        // database work starts.
        std::unique_ptr<TSessaoNFeFx> sessao = CriarSessaoNFe();
        a = LerAutorizacaoArquivoNFe(sessao->FxNFe, bytes);
    }
    // An open note authorised from a file is closed in the same transaction, as one whose
    // authorisation the query finds.
    const QString usuario = framework::UsuarioSessao().Nome();
    const QString terminal = framework::NomeTerminal();
    // The situation read at the start goes along with the identity. The last argument closes the
    // note on the connection it is given, which is what keeps the closing inside the linking's
    // transaction.
    VincularXMLAutorizado(
        serie, numero, situacao, bytes, a, FDefinicao, [&](platform::db::Connection& c) {
            FecharNFSaida(c, TIdentidadeNFSaida::Criar(serie, numero), true, terminal, usuario);
        });
    // Reloads with the present filter and passes the series and number, so that the linked note is
    // the one the query at the end works on.
    CarregarNotas(FFiltro, serie, numero);
    TMensagemControl::ShowInformacao(
        QStringLiteral("Arquivo XML"),
        QString::fromUtf8("Arquivo XML da NF-e carregado com sucesso!"));
    btnNFEletronicaConsultarClick();
}

void TfrmNFSaidaManutencao::btnCopiarChaveAcessoClick() {
    // A note without a key leaves the clipboard as it was and shows no message.
    const QString chave = Valor("NFS_NFE_CHAVE");
    if (chave.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(chave);
    TMensagemControl::ShowInformacao(
        QString::fromUtf8("Informação"),
        QString::fromUtf8("Chave de acesso copiada para a área de transferência!"));
}

// ---- XML files ----

void TfrmNFSaidaManutencao::btnNFEletronicaSalvarClick() {
    // Saves the XML of the selected notes to a folder. The folder is asked for before the
    // selection is counted, and either a cancelled dialog or an empty selection ends the command
    // silently.
    const QString pasta = EscolherPasta(this, QStringLiteral("Salvar notas fiscais"));
    if (pasta.isEmpty() || QuantidadeSelecionada() == 0)
        return;
    // The column positions are looked up once, outside the loop, because the rows are read by
    // position and not through the focused record.
    const int colSerie = Lista.FieldIndex(QStringLiteral("NFS_SERIE"));
    const int colNumero = Lista.FieldIndex(QStringLiteral("NFS_IDNFSAIDA"));
    const int colSituacao = Lista.FieldIndex(QStringLiteral("NFS_SITUACAO"));
    const int colChave = Lista.FieldIndex(QStringLiteral("NFS_NFE_CHAVE"));
    TMensagemControl::ShowAguardar(
        QString::fromUtf8("Aguarde, salvando arquivos XML no local escolhido!"));
    try {
        for (int p : gridDados->PosicoesSelecionadas()) {
            const QString situacao = Lista.ValueAt(p, colSituacao).toString().trimmed();
            // Notes in situation "E" or "C" have their XML saved; rows in other situations are
            // passed over. For a selection of E, A and C, two files are written.
            if (situacao != QLatin1String("E") && situacao != QLatin1String("C"))
                continue;
            const QString chave = Lista.ValueAt(p, colChave).toString().trimmed();
            // The key names a file in the chosen folder: only a key of the key's own shape.
            if (!ChaveAcessoValidaNFSaida(chave))
                throw platform::db::DbError(
                    QString::fromUtf8("A nota %1 não possui uma chave de acesso válida.")
                        .arg(Lista.ValueAt(p, colNumero).toInt()));
            QString xml;
            LerXMLNFSaida(Lista.ValueAt(p, colSerie).toInt(), Lista.ValueAt(p, colNumero).toInt(),
                          xml, FDefinicao);
            // QSaveFile writes to a temporary file and replaces the target at commit. If a write
            // fails, a file with the same name from an earlier run stays intact.
            QSaveFile f(QDir(pasta).filePath(chave + QStringLiteral("-procNFe.xml")));
            // The stored bytes as they are (a signed document), then the line break.
            if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0 || f.write("\r\n") < 0 ||
                !f.commit())
                throw platform::db::DbError(
                    QString::fromUtf8("Não foi possível gravar o arquivo \"%1\".")
                        .arg(f.fileName()));
        }
    } catch (const std::exception& e) {
        // The first failure ends the loop. The wait window is closed before the error is shown,
        // and files committed for earlier notes remain in the folder.
        TMensagemControl::FecharAguardar();
        TMensagemControl::ShowErroComTitulo(
            QStringLiteral("Erro"),
            QString::fromUtf8("Ocorreu o seguinte erro ao tentar salvar as notas "
                              "fiscais:\r\n") +
                platform::db::ErrorText(e));
        return;
    }
    TMensagemControl::FecharAguardar();
    TMensagemControl::ShowInformacao(
        QString::fromUtf8("Informação"),
        QString::fromUtf8("Arquivo(s) XML salvo(s) no diretório \"%1\"").arg(pasta));
}

void TfrmNFSaidaManutencao::btnEventoSalvarClick() {
    // Saves the focused event's XML to a file the user names. The text is written without the
    // extra line break that the notes' files receive.
    const QString xml = XMLEventoSelecionado();
    if (xml.isEmpty())
        throw platform::db::DbError(QString::fromUtf8("Evento não possui XML para salvar!"));
    // The proposed name starts with the note's access key, not an identifier of the event, so two
    // events of one note are offered the same name.
    const QString proposto = Valor("NFS_NFE_CHAVE") + QStringLiteral("-procEventoNFe.xml");
    const QString arquivo =
        Servicos().SalvarArquivoXML
            ? Servicos().SalvarArquivoXML(QStringLiteral("Salvar Evento"), proposto)
            : QFileDialog::getSaveFileName(this, QStringLiteral("Salvar Evento"), proposto,
                                           QStringLiteral("Arquivos XML (*.XML)"));
    if (arquivo.isEmpty())
        return;
    QSaveFile f(arquivo);
    // The conditions run from left to right and stop at the first failure: open, write, commit.
    // The target is replaced at commit alone, so a failed write does not leave half a file there.
    if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0 || !f.commit()) {
        TMensagemControl::ShowErroComTitulo(
            QStringLiteral("Erro"),
            QString::fromUtf8("Ocorreu o seguinte erro ao tentar salvar o evento:\r\n") +
                f.errorString());
        return;
    }
    TMensagemControl::ShowInformacao(
        QString::fromUtf8("Informação"),
        QString::fromUtf8("Arquivo \"%1\" salvo corretamente!").arg(arquivo));
}

// ---- web-service status ----

void TfrmNFSaidaManutencao::btnNFEletronicaStatusClick() {
    // Needs no note. The session is held outside the lambda because the answer is read from it
    // after the wait window has finished.
    std::unique_ptr<TSessaoNFeFx> sessao = CriarSessaoNFe();
    ExecutarFiscal([&] { sessao->FxNFe.WebServices().StatusServico().Executar(); });
    // This is a reference into the session, so sessao must stay alive until the text has been
    // built.
    const auto& s = sessao->FxNFe.WebServices().StatusServico();
    // The helper turns the returned status, reason, remark and time into one text and a flag. The
    // flag chooses between an error box and an information box.
    const TTextoStatusServicoNFe t =
        TextoStatusServicoNFe(s.cStat, s.xMotivo.trimmed(), s.xObs.trimmed(), s.TMed);
    if (t.Erro)
        TMensagemControl::ShowErroComTitulo(QStringLiteral("Status webservice NF-e"), t.Texto);
    else
        TMensagemControl::ShowInformacao(QStringLiteral("Status webservice NF-e"), t.Texto);
}

}  // namespace invoicing

namespace invoicing {

// Shows the send's three groups of notes in an embedded tab. There is nothing to save, so the
// action given to AbrirAba just closes it.
void TfrmNFSaidaManutencao::ExibirResultadoEnvio(const QString& Autorizadas,
                                                 const QString& NaoAutorizadas,
                                                 const QString& Denegadas) {
    auto* aba = new TfrmNFEletronicaConfirmacaoEnvio(this);
    aba->DefinirResultado(Autorizadas, NaoAutorizadas, Denegadas);
    AbrirAba(aba, [this] { FecharAba(); });
}

void TfrmNFSaidaManutencao::btnImprimirDuplicataClick() {
    // Opens a tab for one note's billing print. Its two buttons share the imprimir lambda, which
    // differs by the preview flag alone.
    if (!btnImprimirDuplicata->isEnabled() || !NotaFocada().Existe)
        return;
    LimitarSelecao(1);
    auto* aba = new TfrmNFSaidaImprimirCarneDuplicata(this);
    aba->DefinirNota(Valor("NFS_IDNFSAIDA").toInt(), Valor("NFS_SERIE").toInt());
    // The lambdas outlive this method, so they hold a guarded pointer. It becomes null if the tab
    // is destroyed, and the action then does nothing.
    QPointer<TfrmNFSaidaImprimirCarneDuplicata> p(aba);
    const auto imprimir = [this, p](bool visualizar) {
        if (!p)
            return;
        // The note and the chosen document type are copied out first, because the tab they come
        // from is closed just below and must not be read after that.
        const int numero = p->IDNFSaida();
        const int serie = p->Serie();
        const bool duplicata = p->Duplicata();
        FecharAba();
        if (auto& f = Servicos().Faturamento)
            f(numero, serie, duplicata, visualizar);
        else if (visualizar)
            finance::TfrmPreviaCarneDuplicata::ExibirNota(numero, serie, duplicata);
        else
            finance::TfrmPreviaCarneDuplicata::ImprimirNota(numero, serie, duplicata);
    };
    // The preview button is connected directly and not through AbrirAba, so it needs its own
    // handler to keep an exception out of Qt's event loop.
    connect(aba->btVisualizar, &QPushButton::clicked, this, [imprimir] {
        try {
            imprimir(true);
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
    AbrirAba(aba, [imprimir] { imprimir(false); });
}

}  // namespace invoicing

namespace invoicing {

// ---- cancellation, correction letter and inutilização ----

void TfrmNFSaidaManutencao::nf_CancelarClick() {
    // Cancelling passes through several gates before its tab opens: button state, edit right,
    // single selection, the deadline warning, the confirmation and the NF-e configuration. Failing
    // any of them leaves the note as it is.
    if (!nf_Cancelar->isEnabled() || !NotaFocada().Existe)
        return;
    if (!Direito(TAcaoCadastroSimples::csEditar))
        return;
    LimitarSelecao(1);
    const QDateTime protocolo = Lista.Value(QStringLiteral("NFS_NFE_DTHR_PROTOCOLO")).toDateTime();
    // Whole hours since the authorisation protocol, with the fraction dropped by the integer
    // division: 86,399 seconds give 23 and raise no warning, while 86,400 give 24 and do. Without
    // a valid protocol date the result is 0, so the warning is skipped.
    const qint64 horas = protocolo.isValid()
                             ? protocolo.secsTo(Servicos().Agora ? Servicos().Agora()
                                                                 : QDateTime::currentDateTime()) /
                                   3600
                             : 0;
    // Being late does not forbid the cancellation; it adds a question whose default answer is no.
    // The general confirmation below is asked in either case.
    if (horas >= 24 &&
        TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Prazo de cancelamento"),
            QString::fromUtf8("O prazo de cancelamento da nota fiscal eletrônica não pode exceder "
                              "24 horas da data do protocolo de autorização.\r\nData/Hora do "
                              "protocolo de autorização: %1\r\nPrazo decorrido: %2 hora(s)."
                              "\r\n\r\nO cancelamento após o prazo regulamentar pode resultar em "
                              "multa, deseja continuar mesmo assim?")
                .arg(QLocale().toString(protocolo.date(), QLocale::ShortFormat) +
                     QStringLiteral(" ") + protocolo.time().toString(QStringLiteral("HH:mm:ss")))
                .arg(horas),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Cancelamento"),
            QString::fromUtf8("%1, deseja realmente cancelar a Nota Fiscal selecionada?")
                .arg(framework::UsuarioSessao().Nome()),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    // Without an NF-e configuration there is nothing to cancel at the authority.
    bool configurada = false, emite = false;
    // The configuration is read from the database at this moment, so a change made since the
    // window opened counts.
    LerHabilitacaoNFe(configurada, emite, FDefinicao);
    if (!configurada)
        return;
    auto* aba = new TfrmNFEletronicaCancelamento(this);
    // The tab receives everything it needs while the note is still focused. The last argument is
    // the note's total when NFS_GERA_FINANCEIRO is "S", and a default Currency otherwise.
    aba->DefinirNota(FFluxoEmissao, Valor("NFS_SERIE").toInt(), Valor("NFS_IDNFSAIDA").toInt(),
                     Valor("NFS_NFE_CHAVE"), Valor("NFS_NFE_PROTOCOLO"), XMLNotaSelecionada(),
                     Valor("NFS_GERA_FINANCEIRO") == QLatin1String("S")
                         ? Moeda(Lista.Value(QStringLiteral("NFS_VLRNOTAFISCAL")))
                         : platform::base::Currency());
    QPointer<TfrmNFEletronicaCancelamento> p(aba);
    // The tab can stay open for a while, so the edit right is tested again when the user confirms,
    // together with the tab still existing.
    AbrirAba(aba, [this, p] {
        if (!p || !Direito(TAcaoCadastroSimples::csEditar))
            return;
        // The tab closes and the list reloads after a successful cancellation. When the call
        // returns false the tab stays open with what the user typed.
        if (p->EnviarCancelamento(FProgressoFiscal)) {
            FecharAba();
            RecarregarNotas();
        }
    });
}

void TfrmNFSaidaManutencao::btnNFEletronicaCartaCorrecaoClick() {
    // Opens the correction letter for one note. As with the cancellation, the edit right is tested
    // here and once more when the letter is sent.
    if (!btnNFEletronicaCartaCorrecao->isEnabled() || !NotaFocada().Existe ||
        !Direito(TAcaoCadastroSimples::csEditar))
        return;
    LimitarSelecao(1);
    // A note accepts at most 20 correction letters. With 19 recorded the tab opens for the
    // twentieth; with 20 the command stops before any tab is created.
    if (Lista.Value(QStringLiteral("CORRECOES")).toInt() >= 20)
        throw platform::db::DbError(QString::fromUtf8(
            "Número máximo de correções (20) permitidos para uma nota fiscal eletrônica foi "
            "atigindo, não é possível continuar."));
    // The session factory is passed to the tab, not a ready session. The connection definition
    // goes with it for the case where no factory is set.
    auto* aba = new TfrmNFEletronicaCartaCorrecao(Servicos().CriarSessao, this, FDefinicao);
    aba->DefinirNota(Valor("NFS_IDNFSAIDA").toInt(), Valor("NFS_SERIE").toInt(),
                     Valor("NFS_NFE_CHAVE"), XMLNotaSelecionada());
    QPointer<TfrmNFEletronicaCartaCorrecao> p(aba);
    AbrirAba(aba, [this, p] {
        if (!p || !Direito(TAcaoCadastroSimples::csEditar))
            return;
        // An exception from the send skips the two lines below, so the tab stays open and the
        // typed text is not lost.
        p->Enviar(FProgressoFiscal);
        FecharAba();
        RecarregarNotas();
    });
}

void TfrmNFSaidaManutencao::btnNFEletronicaInutilizarClick() {
    // Works on a range of numbers and not on a note, so neither the focus nor the selection is
    // tested.
    auto* aba = new TfrmNFEletronicaInutilizacao(Servicos().CriarSessao, this, FDefinicao);
    // The ranges already recorded are loaded before the tab is shown, so the user sees them while
    // choosing a new one.
    aba->CarregarRealizadas();
    QPointer<TfrmNFEletronicaInutilizacao> p(aba);
    AbrirAba(aba, [this, p] {
        // A false result keeps the tab open. After success the tab is closed first and the list
        // reloaded second, as in the cancellation.
        if (p && p->EnviarInutilizacao(FProgressoFiscal)) {
            FecharAba();
            RecarregarNotas();
        }
    });
}

}  // namespace invoicing

namespace invoicing {

// ---- e-mail of a note and of an event ----

void TfrmNFSaidaManutencao::AbrirEmail(const QString& XML, const QString& XMLEvento) {
    // Shared by the note and event commands; a blank XMLEvento means the message is about the note
    // itself.
    auto* aba = new TfrmNFEletronicaEnviarEmail(Servicos().CriarSessao, this, FDefinicao);
    // The client's address is proposed in both cases. The TRA_EMAIL address is added for a note
    // and left empty for an event.
    aba->DefinirDados(XML, XMLEvento, Valor("CLI_EMAIL"),
                      XMLEvento.trimmed().isEmpty() ? Valor("TRA_EMAIL") : QString());
    QPointer<TfrmNFEletronicaEnviarEmail> p(aba);
    AbrirAba(aba, [this, p] {
        // The tab closes when the send succeeds. Otherwise it stays open, so the addresses can be
        // corrected and the message sent again.
        if (p && p->Enviar(FProgressoFiscal))
            FecharAba();
    });
}

void TfrmNFSaidaManutencao::btnNFEletronicaEmailClick() {
    // The second argument is left empty below, which makes AbrirEmail treat the message as one
    // about the note.
    if (!NotaFocada().Existe)
        return;
    LimitarSelecao(1);
    AbrirEmail(XMLNotaSelecionada(), QString());
}

void TfrmNFSaidaManutencao::btnEventoEnviarEmailClick() {
    // An event is sent together with its note, so both documents must exist. The event is tested
    // first, and each missing one has its own message.
    const QString evento = XMLEventoSelecionado();
    if (evento.isEmpty())
        throw platform::db::DbError(QString::fromUtf8("Evento não possui arquivo XML."));
    const QString nota = XMLNotaSelecionada();
    if (nota.isEmpty())
        throw platform::db::DbError(QString::fromUtf8("A nota do evento não possui arquivo XML."));
    AbrirEmail(nota, evento);
}

}  // namespace invoicing

namespace invoicing {

// ---- DANFE: print, preview and PDF ----

void TfrmNFSaidaManutencao::btnNFEletronicaImprimirClick() {
    PrepararAcaoDANFE(TAcaoDANFENFSaida::danImprimir);
}

void TfrmNFSaidaManutencao::btnNFEletronicaVisualizarClick() {
    PrepararAcaoDANFE(TAcaoDANFENFSaida::danVisualizar);
}

void TfrmNFSaidaManutencao::btnNFEletronicaPDFClick() {
    PrepararAcaoDANFE(TAcaoDANFENFSaida::danPDF);
}

// First half of the print, preview and PDF commands: it checks the selection and opens the format
// tab. ExecutarAcaoDANFE does the work once the user confirms the format.
void TfrmNFSaidaManutencao::PrepararAcaoDANFE(TAcaoDANFENFSaida Acao) {
    if (!NotaFocada().Existe)
        return;
    // A preview shows one note, so the selection is limited to one. Print and PDF accept several
    // and need at least one.
    if (Acao == TAcaoDANFENFSaida::danVisualizar)
        LimitarSelecao(1);
    else if (QuantidadeSelecionada() == 0)
        return;
    auto* aba = new TfrmNFeTipoImpressaoDFe(this, dfe::OrientacaoDANFEProposta(FDefinicao));
    // The requested command waits in this field while the tab is open, because the confirmation
    // handler receives nothing but the tab.
    FAcaoDANFE = Acao;
    QPointer<TfrmNFeTipoImpressaoDFe> p(aba);
    AbrirAba(aba, [this, p] {
        if (p)
            ExecutarAcaoDANFE(*p);
    });
}

// Second half of the DANFE commands. It creates a session, applies the chosen format to it, closes
// the tab and passes the session to the matching method.
void TfrmNFSaidaManutencao::ExecutarAcaoDANFE(const TfrmNFeTipoImpressaoDFe& Formato) {
    std::unique_ptr<TSessaoNFeFx> sessao = CriarSessaoNFe();
    // Formato refers to the tab itself, so its choices are transferred to the session before
    // FecharAba runs and it is not used afterwards.
    Formato.AplicarFormato(sessao->FxNFeDANFeRL1);
    // A local copy keeps the switch independent of anything that closing the tab, or a new
    // command, does to the field.
    const TAcaoDANFENFSaida acao = FAcaoDANFE;
    FecharAba();
    switch (acao) {
        case TAcaoDANFENFSaida::danImprimir:
            ImprimirDANFESelecionadas(*sessao);
            break;
        case TAcaoDANFENFSaida::danVisualizar:
            VisualizarDANFENota(*sessao);
            break;
        case TAcaoDANFENFSaida::danPDF:
            SalvarPDFDANFE(*sessao);
            break;
    }
}

// Gathers all the selected notes in situation "E" in the session and returns their count. For a
// selection of E, A and E it loads two and returns 2; the caller takes 0 as nothing to print.
int TfrmNFSaidaManutencao::CarregarNotasEmitidasSelecionadas(TSessaoNFeFx& Sessao) {
    auto& notas = Sessao.FxNFe.NotasFiscais();
    // Cleared once, before the loop, since each load adds to what is already there.
    notas.Clear();
    int carregadas = 0;
    const int colSituacao = Lista.FieldIndex(QStringLiteral("NFS_SITUACAO"));
    const int colSerie = Lista.FieldIndex(QStringLiteral("NFS_SERIE"));
    const int colNumero = Lista.FieldIndex(QStringLiteral("NFS_IDNFSAIDA"));
    for (int p : gridDados->PosicoesSelecionadas()) {
        if (Lista.ValueAt(p, colSituacao).toString().trimmed() != QLatin1String("E"))
            continue;
        const int numero = Lista.ValueAt(p, colNumero).toInt();
        QString xml;
        LerXMLNFSaida(Lista.ValueAt(p, colSerie).toInt(), numero, xml, FDefinicao);
        bool ok = false;
        try {
            ok = notas.LoadFromString(xml);
        } catch (const std::exception&) {
            ok = false;
        }
        // One unreadable note stops everything with an exception. The caller prints after this
        // method returns, so no partial set reaches the printer.
        if (!ok)
            throw framework::EInvalidOpException(
                QString::fromUtf8("Não foi possível ler a nota fiscal eletrônica número %1 "
                                  "selecionada.")
                    .arg(numero, 9, 10, QLatin1Char('0')));
        ++carregadas;
    }
    return carregadas;
}

// Copies just the label setting and the DANFE type, the format carried from the tab's session to a
// separately configured one. Other report settings of the destination stay as configured.
void TfrmNFSaidaManutencao::Formatar(TSessaoNFeFx& Destino, TSessaoNFeFx& Origem) {
    Destino.FxNFeDANFeRL1.Etiqueta = Origem.FxNFeDANFeRL1.Etiqueta;
    Destino.FxNFeDANFeRL1.SetTipoDANFE(Origem.FxNFeDANFeRL1.TipoDANFE());
}

// Asks for the folder and reports the outcome. Cancelling leaves silently, and so does a selection
// in which no note produced a PDF.
void TfrmNFSaidaManutencao::SalvarPDFDANFE(TSessaoNFeFx& Sessao) {
    const QString pasta =
        EscolherPasta(this, QString::fromUtf8("Informe o diretório onde deseja salvar o PDF:"));
    if (pasta.isEmpty())
        return;
    try {
        if (GerarPDFDANFESelecionadas(Sessao, pasta) > 0)
            TMensagemControl::ShowInformacao(
                QStringLiteral("Exportar DANFE"),
                QString::fromUtf8("Arquivo(s) PDF salvo(s) no diretório \"%1\".").arg(pasta));
    } catch (const std::exception& e) {
        TMensagemControl::ShowErroComTitulo(
            QStringLiteral("Erro"),
            QString::fromUtf8("Ocorreu um erro ao salvar o DANFE em PDF:\r\n") +
                platform::db::ErrorText(e));
    }
}

// Default print dialog, used when no replacement is set. The output parameters are written on
// acceptance alone, so a cancel leaves the caller's values alone.
bool TfrmNFSaidaManutencao::DialogoImpressao(int& Copias, QString& Impressora) {
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    // Callers receive just a printer name and a number of copies, so a file name chosen in the
    // dialog would be lost. The print-to-file option is therefore turned off.
    dialogo.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    Copias = impressora.copyCount();
    Impressora = impressora.printerName();
    return true;
}

}  // namespace invoicing

namespace invoicing {

// ---- the events' print, preview and PDF ----

void TfrmNFSaidaManutencao::CarregarEventoNFe(TSessaoNFeFx& Sessao, const QString& XMLEvento) {
    // Prepares a session for printing an event: the note is loaded as optional context and the
    // event as the required part. The two have different failure rules, hence the two separate try
    // blocks.
    auto& nfe = Sessao.FxNFe;
    nfe.NotasFiscais().Clear();
    try {
        nfe.NotasFiscais().LoadFromString(XMLNotaSelecionada());
    } catch (const std::exception&) {
        // The event prints without its note too.
    }
    // The event list is emptied before reading, so the count tested below refers to this XML
    // alone.
    nfe.EventoNFe().Evento.Clear();
    bool ok = false;
    try {
        // Reading without an error is not enough: an XML that yields no event is refused as well,
        // since there would be nothing to print.
        ok = nfe.EventoNFe().LerXMLFromString(XMLEvento) && nfe.EventoNFe().Evento.Count() > 0;
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        throw platform::db::DbError(
            QString::fromUtf8("Não foi possível carregar o XML do evento para impressão."));
}

void TfrmNFSaidaManutencao::btnEventoImprimirClick() {
    // Prints the focused event. The printer is asked for before the session is created, so a
    // cancelled dialog avoids the configuration and the XML reading.
    const QString evento = XMLEventoSelecionado();
    if (evento.isEmpty())
        throw platform::db::DbError(QString::fromUtf8("Evento não possui arquivo XML."));
    int copias = 1;
    QString impressora;
    const bool confirmado = Servicos().DialogoImpressao
                                ? Servicos().DialogoImpressao(copias, impressora)
                                : DialogoImpressao(copias, impressora);
    if (!confirmado)
        return;
    std::unique_ptr<TSessaoNFeFx> sessao = CriarSessaoNFe();
    CarregarEventoNFe(*sessao, evento);
    // These settings are not restored afterwards, unlike in ImprimirDANFESelecionadas, because
    // this session is local and ends with the method.
    sessao->FxNFeDANFeRL1.MostraPreview = false;
    sessao->FxNFeDANFeRL1.SetNumCopias(copias);
    sessao->FxNFeDANFeRL1.Impressora = impressora;
    sessao->FxNFe.ImprimirEvento();
}

void TfrmNFSaidaManutencao::btnEventoVisualizarClick() {
    // Same path as the event print, with the preview turned on and no printer dialog before it.
    const QString evento = XMLEventoSelecionado();
    if (evento.isEmpty())
        throw platform::db::DbError(QString::fromUtf8("Evento não possui arquivo XML."));
    std::unique_ptr<TSessaoNFeFx> sessao = CriarSessaoNFe();
    CarregarEventoNFe(*sessao, evento);
    // Set explicitly so the result does not depend on the preview setting the session was
    // configured with.
    sessao->FxNFeDANFeRL1.MostraPreview = true;
    sessao->FxNFe.ImprimirEvento();
}

void TfrmNFSaidaManutencao::btnEventoSalvarPDFClick() {
    // Writes the focused event to a PDF in a chosen folder. The event's XML is tested before the
    // folder is asked for, so the user does not pick one in vain.
    const QString evento = XMLEventoSelecionado();
    if (evento.isEmpty())
        throw platform::db::DbError(QString::fromUtf8("Evento não possui arquivo XML."));
    const QString pasta = EscolherPasta(
        this, QString::fromUtf8("Informe o diretório onde deseja salvar o arquivo PDF:"));
    if (pasta.isEmpty())
        return;
    std::unique_ptr<TSessaoNFeFx> sessao = CriarSessaoNFe();
    CarregarEventoNFe(*sessao, evento);
    // The absolute path with a trailing separator names a folder. The earlier value is not kept,
    // since the session is discarded at the end.
    sessao->FxNFeDANFeRL1.SetPathPDF(QDir(pasta).absolutePath() + QDir::separator());
    sessao->FxNFe.ImprimirEventoPDF();
    TMensagemControl::ShowInformacao(
        QString::fromUtf8("Informação"),
        QString::fromUtf8("Arquivo PDF salvo no diretório \"%1\"").arg(pasta));
}

}  // namespace invoicing
