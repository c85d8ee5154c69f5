// The CT-e list's commands: the records through the editor, the send, the status and situation
// queries, the embedded event tabs, the DACTE and the files of the selection and of an event.
#include "transport/cte/telas/store/lista_cte.h"
#include "transport/cte/telas/ui/frm_cte_manutencao.h"
#include "transport/cte/telas/ui/frm_relacao_emitidos_cte.h"

#include "transport/cte/editor/ui/frm_cte_cadastro.h"
#include "transport/cte/emission/core/eventos_cte.h"
#include "transport/cte/emission/core/regras_emissao_cte.h"
#include "transport/cte/emission/store/composicao_envio_cte.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/emission/store/eventos_emissao_cte.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/cte_consulta.h"
#include "transport/cte/library/core/cte_webservice.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"
#include "transport/cte/tables/store/leitura_lista_cte.h"

#include "dfe/util/core/dfe_util.h"
#include "framework/common/core/basico.h"
#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "framework/startup/core/config_ini.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/net/mail_message.h"
#include "platform/ui/grade_dados.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include <stdexcept>
#include <type_traits>

namespace transport {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
namespace t = textos_lista_cte;

namespace {

// The refusal travels as an ERecusa exception, so the method that raised it stops at that point.
// Because of [[noreturn]], callers need no return after it.
[[noreturn]] void Recusar(const QString& texto) {
    throw platform::base::ERecusa(texto);
}

// An empty result means the dialog was cancelled, and callers must test for it before using the
// folder. The replaceable service is looked up at each call, so one installed later still takes
// effect.
QString EscolherPasta(QWidget* dono, const QString& titulo, const QString& inicial) {
    if (auto& f = TfrmCTeManutencao::Servicos().EscolherPasta)
        return f(titulo, inicial);
    return QFileDialog::getExistingDirectory(dono, titulo, inicial);
}

QString Usuario() {
    return framework::UsuarioSessao().Nome();
}

// Anything but an explicit yes counts as a no, including a closed box. The options can be replaced
// for questions that need another look, as the cancellation deadline does.
bool Sim(const QString& mensagem, const QString& titulo,
         std::uint32_t opcoes = framework::MB_PERGUNTA_NAO_PADRAO) {
    return TMensagemControl::ShowCaixa(mensagem, titulo, opcoes) == framework::mrYes;
}

// A failure of a fiscal command: the wait window closed, the error shown under "Erro" after
// the command's own words.
void MostrarErroComando(const QString& inicio, const std::exception& e) {
    // The wait window goes first, so that it does not stay up behind the error box while the user
    // reads it.
    TMensagemControl::FecharAguardar();
    TMensagemControl::ShowErroComTitulo(QStringLiteral("Erro"),
                                        inicio + platform::db::ErrorText(e));
}

// The stored XML as the module's one CT-e; false when it cannot be read.
bool CarregarConhecimento(cte::TConhecimentos& Lista, const QString& XML) {
    // The count is tested besides the load result because callers go straight to Items(0), which
    // needs at least one document in the list.
    return CarregarXMLCTe(Lista, XML) && Lista.Count() > 0;
}

}  // namespace

// Unlike PodeAlterarRegistro, which shows the refusal and returns false, this throws it. A command
// that calls it can go on to the next line knowing that the selection was accepted.
void TfrmCTeManutencao::ConferirSelecao(TSelecaoCTe Comando) const {
    const QString recusa =
        RecusaSelecaoCTe(Comando, QuantidadeSelecionada(), LinhaAtual().Existe, Usuario());
    if (!recusa.isEmpty())
        Recusar(recusa);
}

// ---- records ----

void TfrmCTeManutencao::NovoClick() {
    if (!PodeAbrirAba())
        return;
    // The button's state is no right: the insert right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csIncluir))
        return;
    // Shared by both steps below, so that a failure to create the CT-e and a failure to open its
    // editor are reported in the same words.
    const auto aviso = [](const std::exception& e) {
        TMensagemControl::ShowAviso(
            QStringLiteral("Erro"),
            QStringLiteral("Ocorreu um erro ao confirmar os dados da CTe.\r\n\r\n") +
                platform::db::ErrorText(e));
    };
    TIdentificacaoCTe id;
    try {
        // The CT-e is created before any editor exists, and the editor is then opened on the
        // series and number returned here. When creation fails there is nothing to open, so the
        // method ends without touching the list.
        id = CriarCTe(Usuario(), QDateTime::currentDateTime());
    } catch (const std::exception& e) {
        aviso(e);
        return;
    }
    try {
        AbrirEditor(id.Serie, id.Numero);
    } catch (const std::exception& e) {
        // CriarCTe has already succeeded at this point and only the editor failed. The list is
        // read again before the warning, since it was loaded before the creation.
        Recarregar();
        aviso(e);
    }
}

bool TfrmCTeManutencao::PodeAlterarRegistro(const QAction* Botao, TAcaoCadastroSimples Acao,
                                            TSelecaoCTe Selecao, const QString& Titulo) {
    // The checks run from cheap and silent to visible: the button and open tabs, then the right
    // and the row's state, and last the selection, which is the only one here that shows its own
    // text. False means the caller must simply stop.
    if (!Botao->isEnabled() || !PodeAbrirAba())
        return false;
    if (!Direito(Acao) || !LinhaAtual().AbertoSemChave())
        return false;
    // The row's existence is passed as true because the test above has already let through only an
    // open CT-e without a key.
    const QString recusa = RecusaSelecaoCTe(Selecao, QuantidadeSelecionada(), true, Usuario());
    if (!recusa.isEmpty()) {
        TMensagemControl::ShowInformacao(Titulo, recusa);
        return false;
    }
    return true;
}

void TfrmCTeManutencao::EditarClick() {
    if (!PodeAlterarRegistro(cad_Editar, TAcaoCadastroSimples::csEditar, TSelecaoCTe::Editar,
                             QStringLiteral("Editar")))
        return;
    // AbrirEditor takes the series first and the number second, the reverse of most calls in these
    // commands. Both are plain integers, so the compiler would not notice a swap.
    AbrirEditor(Valor("ID_CTE_SERIE").toInt(), Valor("ID_CTE").toInt());
}

// Opens the one editor tab the list can have; a call while FFicha is still set does nothing.
// Saving and closing come back through GravarEditor and FecharEditor.
void TfrmCTeManutencao::AbrirEditor(int Serie, int Numero) {
    if (FFicha)
        return;
    TfrmCTeCadastro* ficha = TfrmCTeCadastro::CriarForm(this, false, false, Serie, Numero);
    FFicha = ficha;
    // The identification is kept on the tab itself, so GravarEditor can find the saved row even if
    // the list's current row has changed since the tab was opened.
    ficha->setProperty("cteNumero", Numero);
    ficha->setProperty("cteSerie", Serie);
    try {
        MostrarCadastro(
            ficha, [this] { GravarEditor(); }, [this] { FecharEditor(); });
    } catch (...) {
        // The pointer is cleared first, then the base drops its embedding, and only then is the
        // tab deleted, so neither refers to a destroyed widget. The exception goes on to the
        // caller, and NovoClick turns it into a warning.
        FFicha = nullptr;
        EncerrarCadastro();
        delete ficha;
        throw;
    }
    AtualizarAcoes();
}

void TfrmCTeManutencao::GravarEditor() {
    if (!FFicha)
        return;
    // The same tab serves new and existing CT-e, so either right is enough here. With neither,
    // nothing is written and the tab stays open.
    if (!Direito(TAcaoCadastroSimples::csEditar) && !Direito(TAcaoCadastroSimples::csIncluir))
        return;
    // Both values are read before saving because FFicha is cleared afterwards and the tab can no
    // longer be asked.
    const int numero = FFicha->property("cteNumero").toInt();
    const int serie = FFicha->property("cteSerie").toInt();
    // A failed or aborted save leaves the method here with the tab still embedded, so the user
    // keeps what was typed and can try again.
    if (!Tentar([this] { FFicha->Gravar(); }))
        return;
    FFicha = nullptr;
    EncerrarCadastro();
    Recarregar();
    // The reload works from the row that was current in the list, which for a new CT-e is another
    // one. The search by number and series moves to the saved record, and the grid and the
    // dependent data are then refreshed for it.
    Lista.Locate({QStringLiteral("ID_CTE"), QStringLiteral("ID_CTE_SERIE")}, {numero, serie});
    gridDados->Recarregar();
    RegistroAlterado();
}

// Closes without saving. The list is still read again, because a CT-e made by NovoClick exists
// even when its editor is abandoned.
void TfrmCTeManutencao::FecharEditor() {
    FFicha = nullptr;
    EncerrarCadastro();
    Recarregar();
}

void TfrmCTeManutencao::ExcluirClick() {
    if (!PodeAlterarRegistro(cad_Excluir, TAcaoCadastroSimples::csExcluir, TSelecaoCTe::Excluir,
                             QStringLiteral("Excluir")))
        return;
    if (!Sim(QStringLiteral("%1, deseja realmente excluir o registro selecionado?").arg(Usuario()),
             QStringLiteral("Excluir")))
        return;
    // Number first, then series. The values come from the current row, which PodeAlterarRegistro
    // has just accepted as open and without a key.
    ExcluirCTe(Valor("ID_CTE").toInt(), Valor("ID_CTE_SERIE").toInt());
    Recarregar();
}

void TfrmCTeManutencao::AtualizarClick() {
    Recarregar();
}

void TfrmCTeManutencao::ClonarClick() {
    if (!cad_Clonar->isEnabled() || !LinhaAtual().Existe)
        return;
    // A copy is a new CT-e: the insert right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csIncluir))
        return;
    // A refused selection leaves by exception, so the question below is asked only about a
    // selection that may be cloned.
    ConferirSelecao(TSelecaoCTe::Clonar);
    if (!Sim(QStringLiteral("%1, deseja realmente criar uma cópia do CTE selecionado?")
                 .arg(Usuario()),
             QStringLiteral("Criar Cópia")))
        return;
    try {
        ClonarCTe(Valor("ID_CTE").toInt(), Valor("ID_CTE_SERIE").toInt());
    } catch (const std::exception& e) {
        // An abort can arrive as a database error known only by its text. It is compared in upper
        // case and treated as a quiet cancel without a reload; every other error is thrown on to
        // the caller.
        if (platform::db::ErrorText(e).toUpper().contains(QLatin1String("OPERATION ABORTED")))
            return;
        throw;
    }
    Recarregar();
}

// ---- fiscal commands ----

void TfrmCTeManutencao::EnviarClick() {
    if (!btnEnviarCTe->isEnabled())
        return;
    // Sending changes the CT-e: the edit right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csEditar))
        return;
    ConferirSelecao(TSelecaoCTe::Enviar);
    const int numero = Valor("ID_CTE").toInt();
    const int serie = Valor("ID_CTE_SERIE").toInt();
    // The row can be older than the database, so the stored key is read as well. Either one being
    // filled stops the send: a CT-e that already has a key may have reached the authority, and
    // sending it again could duplicate it.
    if (!Valor("AUT_CHAVE").toString().trimmed().isEmpty() ||
        !ChaveGravadaCTe(numero, serie).isEmpty()) {
        TMensagemControl::ShowAviso(
            t::kTitulo,
            QStringLiteral("Já existe uma chave gravada. Consulte a situação antes de enviar."));
        return;
    }
    const int modelo = Valor("ID_MODELO").toInt();
    try {
        // Number, series and model were copied from the row beforehand, so the operation does not
        // depend on which row is current while it runs. An abort is swallowed without a message,
        // while another failure is shown.
        ExecutarFiscal(
            [&] { EnviarCTe(SessaoFiscal(), numero, serie, ModeloCTeDoCadastro(modelo)); });
    } catch (const framework::EAbort&) {
    } catch (const std::exception& e) {
        MostrarErroComando(QStringLiteral("Ocorreu o seguinte erro ao tentar enviar o CTe:\r\n"),
                           e);
    }
    // Runs after success, abort and failure alike, since a send that did not finish may still have
    // changed the record.
    Recarregar();
}

void TfrmCTeManutencao::StatusServicoClick() {
    TdCTe& m = SessaoFiscal();
    // The service status does not depend on a document, so the model is fixed instead of being
    // taken from the current row. The command therefore also works on an empty list.
    m.Configurar(cte::TModeloCTe::moCTe);
    ExecutarFiscal([&] { m.FxCTe().WebServices().StatusServico().Executar(); });
    const auto& s = m.FxCTe().WebServices().StatusServico();
    const TTextoStatusServicoCTe texto = TextoStatusServicoCTe(s.cStat, s.xMotivo, s.xObs, s.TMed);
    if (texto.Erro)
        TMensagemControl::ShowErroComTitulo(QStringLiteral("Status webservice CT-e"), texto.Texto);
    else
        TMensagemControl::ShowInformacao(QStringLiteral("Status webservice CT-e"), texto.Texto);
}

// Asks the authority about the key inside the stored XML and brings the record into line with the
// answer. Authorised, cancelled, denied and other answers end in a "CONS" event and a reload; a
// CT-e that was not found is handed to NaoLocalizado, which decides on its own what to record.
void TfrmCTeManutencao::ConsultarSituacaoClick() {
    if (!Lista.Active() || Lista.IsEmpty() || !LinhaAtual().Existe)
        return;
    // The query records what the authority knows: the edit right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csEditar))
        return;
    const int numero = Valor("ID_CTE").toInt();
    const int serie = Valor("ID_CTE_SERIE").toInt();
    // The situation and key are taken before the query, so the branches compare the answer with
    // what the list showed when the command began.
    const QString situacao = Valor("ID_STATUS").toString().trimmed();
    const QString chaveGravada = Valor("AUT_CHAVE").toString().trimmed();
    TdCTe& m = SessaoFiscal();
    m.Configurar(ModeloAtual());
    cte::TFxCTe& fx = m.FxCTe();
    // The module is kept between commands and may still hold the document of an earlier one.
    // Without this, Items(0) below could be the wrong CT-e.
    fx.Conhecimentos().Clear();
    const QString xml = LerXMLCTe(numero, serie);
    if (xml.trimmed().isEmpty() || !CarregarConhecimento(fx.Conhecimentos(), xml))
        Recusar(QStringLiteral("Não foi possível carregar o XML do CT-e para consulta."));
    const QString chave = fx.Conhecimentos().Items(0).NumID();
    // An empty stored key is accepted, as for a CT-e whose send never got its answer recorded: the
    // key from the XML is then used. Two different keys are refused, because the answer would be
    // written to a record it does not belong to.
    if (!chaveGravada.isEmpty() && chaveGravada != chave)
        Recusar(QStringLiteral("A chave do XML diverge da chave gravada no CT-e."));

    ExecutarFiscal([&] { fx.Consultar(QString(), false); });
    const cte::TCTeConsulta& c = fx.WebServices().Consulta();
    const int codigo = c.cStat();
    const QString formatada = dfe::util::FormatarChaveAcesso(chave);
    switch (RamoConsultaCTe(codigo)) {
        case TRamoConsultaCTe::Autorizada:
            m.RecuperarAutorizacao(numero, serie, chave);
            TMensagemControl::ShowInformacao(
                QStringLiteral("Autorizada"),
                QStringLiteral("CT-e autorizado para uso.\r\rChave de acesso: \r") + formatada);
            break;
        case TRamoConsultaCTe::Cancelada:
            // A record already marked "C" is only reported, so repeating the query does not
            // recover the same cancellation twice. The denied branch guards itself with "D" in the
            // same way.
            if (situacao != QLatin1String("C"))
                m.RecuperarCancelamento(numero, serie, chave, xml);
            TMensagemControl::ShowInformacao(
                QStringLiteral("Cancelada"),
                QStringLiteral("CT-e cancelado.\r\rChave de acesso: \r") + formatada);
            break;
        case TRamoConsultaCTe::Denegada:
            if (situacao != QLatin1String("D")) {
                const dfe::TProcDFe& prot = c.protCTe();
                // The writer's order: protocol, receipt time, code, text.
                m.GravarStatus(numero, serie, prot.nProt.trimmed(), prot.dhRecbto, codigo,
                               TextoDenegacaoCTe(codigo));
                // The list is read again here so that it already shows the denial behind the
                // message. The reload at the end still follows, after the query event is recorded.
                Recarregar();
            }
            TMensagemControl::ShowInformacao(
                QStringLiteral("Denegado"),
                QStringLiteral("CT-e denegado.\r\rChave de acesso: \r") + formatada);
            break;
        case TRamoConsultaCTe::NaoLocalizada:
            // The number of events in the answer goes along as one of the facts that decide
            // whether a resend may be offered. Returning here skips the "CONS" event and the final
            // reload.
            NaoLocalizado(numero, serie, chave, xml, c.procEventoCTe().Count());
            return;
        case TRamoConsultaCTe::Outro:
            TMensagemControl::ShowErroComTitulo(
                QStringLiteral("Erro"),
                QStringLiteral("Ocorreu o seguinte erro ao consultar o CT-e\r\n\r\n") + c.Msg() +
                    QStringLiteral("\r\n\r\nChave de acesso: \r\n") + formatada);
            break;
    }
    // The event stores the document's XML, so one must still be loaded. It is recorded for error
    // answers too, with their code and reason, which leaves a trace of each query that reached
    // this point.
    if (fx.Conhecimentos().Count() > 0) {
        const cte::Conhecimento& doc = fx.Conhecimentos().Items(0);
        const dfe::TProcDFe& prot = c.protCTe();
        m.GravarEvento(numero, serie, QStringLiteral("CONS"), QStringLiteral("Consulta Situação"),
                       1, prot.dhRecbto, QString(), prot.dhRecbto, prot.nProt.trimmed(), codigo,
                       prot.xMotivo, QString(), doc.XMLOriginal(), {});
    }
    Recarregar();
}

// Handles a key the authority does not know. The facts of the row, the XML and the answer are
// gathered first, and the rules then choose between a warning only, an offer to resend under the
// same key, and an offer to discard the key.
void TfrmCTeManutencao::NaoLocalizado(int Numero, int Serie, const QString& Chave,
                                      const QString& XML, int Eventos) {
    TNaoLocalizadoCTe l;
    l.Situacao = Valor("ID_STATUS").toString().trimmed();
    l.Chave = Valor("AUT_CHAVE").toString().trimmed();
    l.Protocolo = Valor("AUT_PROTOCOLO").toString().trimmed();
    l.XMLAssinado = dfe::util::XmlEstaAssinado(XML);
    l.Eventos = Eventos;
    l.CodigoRecusa = Valor("AUT_STCODIGO").toInt();
    if (!ReenvioOferecidoCTe(l)) {
        TMensagemControl::ShowAviso(t::kTitulo, t::NaoLocalizadoAviso());
        return;
    }
    // Taken before the questions and operations, so both offers work with the model of the CT-e
    // that was queried.
    const cte::TModeloCTe modelo = ModeloAtual();
    TdCTe& m = SessaoFiscal();
    if (Sim(t::PerguntaReenvio(Chave), t::kTitulo)) {
        // Tentar surrounds ExecutarFiscal so that a failure is shown and ends the command.
        // Accepting the resend never leads on to the discard question, even when the resend fails.
        if (!Tentar(
                [&] { ExecutarFiscal([&] { m.Reenviar(Numero, Serie, Chave, XML, modelo); }); }))
            return;
        Recarregar();
        TMensagemControl::ShowInformacao(t::kTitulo,
                                         QStringLiteral("CT-e autorizado após o reenvio."));
        return;
    }
    // A refusal recorded at sending: the key may go, so that the corrected CT-e gets another.
    if (!DescarteOferecidoCTe(l) || !Sim(t::PerguntaDescarte(Chave), t::kTitulo))
        return;
    // The discard is reached only when the resend was declined, the rules allow it and the user
    // agrees. The message about the discarded key appears only after the operation and the reload
    // have succeeded.
    if (!Tentar(
            [&] { ExecutarFiscal([&] { m.DescartarChave(Numero, Serie, Chave, XML, modelo); }); }))
        return;
    Recarregar();
    TMensagemControl::ShowInformacao(t::kTitulo, t::ChaveDescartada());
}

// ---- embedded tabs ----

void TfrmCTeManutencao::AbrirAbaEvento(framework::TfrmBasicaCadastroAba* Aba,
                                       std::function<bool()> Confirmar,
                                       std::function<void()> Depois) {
    // A refusal or failure of the tab's operation is shown and keeps the tab open.
    auto salvar = [this, Confirmar = std::move(Confirmar), Depois = std::move(Depois)] {
        // Two outcomes keep the tab open: an exception, which Tentar shows, and Confirmar
        // returning false. Starting from false means that an exception can never count as done.
        bool feito = false;
        if (!Tentar([&] { feito = Confirmar(); }) || !feito)
            return;
        // The tab is closed before Depois runs, so a reload in Depois happens with no event tab
        // open. Depois may be empty, as it is for e-mail, hence the test.
        FecharAbaEvento();
        if (Depois)
            Depois();
    };
    try {
        MostrarCadastro(Aba, std::move(salvar), [this] { FecharAbaEvento(); });
    } catch (...) {
        EncerrarCadastro();
        // This method owns the tab from the moment it is called, so it must delete it when
        // embedding fails. The caller's QPointer becomes null by itself when the widget is
        // destroyed.
        delete Aba;
        throw;
    }
    AtualizarAcoes();
}

// The order matters: common data, module factory, the tab's own setup, and only then the
// embedding. Preparar can thus rely on CTe, Modelo and CriarModulo being filled.
template <class Aba>
void TfrmCTeManutencao::EmbutirAbaEvento(QPointer<Aba>& Editor,
                                         const std::function<void(Aba&)>& Preparar,
                                         bool (Aba::*Confirmar)(), std::function<void()> Depois) {
    // Held by unique_ptr until Preparar has finished. If any setup step throws, the tab is
    // destroyed and Editor keeps its old value; after release, AbrirAbaEvento is responsible for
    // it.
    auto nova = std::make_unique<Aba>(this);
    PrepararAbaEvento(*nova);
    // Decided at compile time, because only tabs derived from TfrmCTeAbaEventoModulo have this
    // member. A plain if would not compile for the others.
    if constexpr (std::is_base_of_v<TfrmCTeAbaEventoModulo, Aba>)
        nova->CriarModulo = Servicos().CriarModulo;
    Preparar(*nova);
    Aba* aba = nova.release();
    Editor = aba;
    AbrirAbaEvento(
        aba, [aba, Confirmar] { return (aba->*Confirmar)(); }, std::move(Depois));
}

bool TfrmCTeManutencao::PodeAbrirAbaEvento(const QAction* Botao) {
    // The closing check comes last because it may show a warning. With a disabled button or a tab
    // already open, the command ends without one.
    return Botao->isEnabled() && PodeAbrirAba() && VerificarFechamento();
}

// There are two ways to refuse: a false result means stop quietly, while an unsuitable selection
// throws through ConferirSelecao.
bool TfrmCTeManutencao::IniciarAbaEvento(const QAction* Botao, TSelecaoCTe Selecao, bool Editar) {
    if (!PodeAbrirAbaEvento(Botao))
        return false;
    if (Editar && !Direito(TAcaoCadastroSimples::csEditar))
        return false;
    ConferirSelecao(Selecao);
    return true;
}

void TfrmCTeManutencao::PrepararAbaEvento(TfrmCTeAbaEvento& Aba) const {
    Aba.CTe.Numero = Valor("ID_CTE").toInt();
    Aba.CTe.Serie = Valor("ID_CTE_SERIE").toInt();
    Aba.CTe.Chave = Valor("AUT_CHAVE").toString().trimmed();
    // The XML is read from the database rather than the list, using the number and series just
    // stored in the tab, so those two must be filled first.
    Aba.CTe.XML = LerXMLCTe(Aba.CTe.Numero, Aba.CTe.Serie);
    Aba.Modelo = ModeloAtual();
}

void TfrmCTeManutencao::FecharAbaEvento() {
    // At most one event tab is open at a time, so clearing all three pointers spares the caller
    // from saying which one it was. The list is not read again here; that is left to the Depois of
    // each command.
    FEditorCancelamento = nullptr;
    FEditorCartaCorrecao = nullptr;
    FEditorEmail = nullptr;
    EncerrarCadastro();
    AtualizarAcoes();
}

void TfrmCTeManutencao::CancelarClick() {
    if (!IniciarAbaEvento(btnCancelarCTe, TSelecaoCTe::Cancelar, true))
        return;
    const QDateTime autorizacao = Valor("AUT_DTHORA").toDateTime();
    const QDateTime agora = Servicos().Agora ? Servicos().Agora() : QDateTime::currentDateTime();
    const qint64 horas = HorasDesdeAutorizacaoCTe(autorizacao, agora);
    // An exceeded deadline does not forbid the cancellation, it only asks for confirmation. The
    // same hour count goes to the rule and to the message, so the text agrees with the decision.
    if (PrazoCancelamentoCTeExcedido(horas) &&
        !Sim(MensagemPrazoCancelamentoCTe(autorizacao, horas),
             QStringLiteral("Prazo de cancelamento"), framework::MB_PERGUNTA_ERRO_NAO_PADRAO))
        return;
    if (!ConfiguracaoEmissaoCTeExiste())
        Recusar(QStringLiteral("Confira a configuração de emissão do CT-e antes de cancelar."));
    EmbutirAbaEvento<TfrmCTeCancelamento>(
        FEditorCancelamento,
        [this](TfrmCTeCancelamento& aba) {
            aba.FProtocolo = Valor("AUT_PROTOCOLO").toString().trimmed();
            // The transmission is replaced only when a module factory was supplied; otherwise the
            // tab keeps its own. The model is copied into the function so that it does not refer
            // back to the tab, and the factory is read again when the cancellation is sent.
            if (Servicos().CriarModulo) {
                const cte::TModeloCTe modelo = aba.Modelo;
                aba.Transmitir = [modelo](const TSolicitacaoCancelamentoCTe& p,
                                          TDadosEventoCTe& e) {
                    TransmitirCancelamentoCTe(modelo, p, e, Servicos().CriarModulo);
                };
            }
            // Called last, after the protocol and the transmission are in place.
            aba.PrepararCampos();
        },
        &TfrmCTeCancelamento::Confirmar, [this] { Recarregar(); });
}

void TfrmCTeManutencao::CartaCorrecaoClick() {
    if (!IniciarAbaEvento(btnCartaCorrecao, TSelecaoCTe::CartaCorrecao, true))
        return;
    // A correction letter leaves the CT-e's own situation alone, so only the data of the current
    // record is refreshed, where a cancellation reloads the whole list.
    EmbutirAbaEvento<TfrmCTeCartaCorrecao>(
        FEditorCartaCorrecao, &TfrmCTeCartaCorrecao::PrepararCampos,
        &TfrmCTeCartaCorrecao::Confirmar, [this] { RegistroAlterado(); });
}

void TfrmCTeManutencao::EnviarEmailClick() {
    if (!IniciarAbaEvento(btnEnviarEmail, TSelecaoCTe::Email, false))
        return;
    // The message is prepared from the XML and model that PrepararAbaEvento put in the tab.
    // Sending changes nothing in the list, so no step follows the closing.
    EmbutirAbaEvento<TfrmCTeEnviarEmail>(
        FEditorEmail, [](TfrmCTeEnviarEmail& aba) { aba.PrepararEnvio(aba.CTe.XML, aba.Modelo); },
        &TfrmCTeEnviarEmail::Enviar, {});
}

void TfrmCTeManutencao::CarregarXMLClick() {
    if (!PodeAbrirAbaEvento(btnCarregarXML))
        return;
    if (!Lista.Active() || Lista.IsEmpty() || !LinhaAtual().Existe)
        return;
    // Importing records an authorisation: the edit right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csEditar))
        return;
    // The file is chosen before the supervisor is called, so nobody has to confirm an import that
    // is then cancelled. Cancelling either step ends the command with nothing recorded.
    const QString arquivo =
        Servicos().AbrirArquivoXML
            ? Servicos().AbrirArquivoXML()
            : QFileDialog::getOpenFileName(this, QStringLiteral("Carregar XML de Arquivo"),
                                           QString(), QStringLiteral("Arquivos XML (*.xml)"));
    if (arquivo.isEmpty())
        return;
    const bool supervisor = Servicos().ConfirmarSupervisor
                                ? Servicos().ConfirmarSupervisor()
                                : framework::TfrmLogin::ConfirmarSupervisor(true);
    if (!supervisor)
        return;
    const int numero = Valor("ID_CTE").toInt();
    const int serie = Valor("ID_CTE_SERIE").toInt();
    // The import is made into the current CT-e, identified by the number and series above. Reading
    // the model inside Tentar means that a failure there is shown like one of the import itself.
    if (!Tentar([&] {
            const cte::TModeloCTe modelo = ModeloAtual();
            ExecutarFiscal(
                [&] { SessaoFiscal().ImportarArquivoAutorizado(numero, serie, modelo, arquivo); });
        }))
        return;
    Recarregar();
    TMensagemControl::ShowInformacao(QStringLiteral("Arquivo XML"),
                                     QStringLiteral("XML carregado com sucesso."));
}

void TfrmCTeManutencao::InutilizarClick() {
    TMensagemControl::ShowInformacao(QStringLiteral("Informação"), t::Inutilizacao());
}

// A supplied report service takes over completely; otherwise the report tab opens in the main
// window with the rights of this menu's command for the session user.
void TfrmCTeManutencao::RelatoriosClick() {
    if (Servicos().Relatorio)
        Servicos().Relatorio(framework::JanelaPrincipal(), kMenuCTe);
    else
        framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelacaoEmitidosCTe>(
            framework::JanelaPrincipal(), framework::UsuarioSessao(), kMenuCTe);
}

// ---- the DACTE ----

void TfrmCTeManutencao::PrepararDACTe(TdCTe& Modulo, const QString& XML, const QString& Falha) {
    // Both the print and the preview pass through here after configuring the module. The changes
    // below touch only the document in memory, so the stored XML stays as it was.
    cte::TConhecimentos& lista = Modulo.FxCTe().Conhecimentos();
    if (!CarregarConhecimento(lista, XML))
        Recusar(Falha);
    cte::TCTe& documento = lista.Items(0).CTe();
    // The indicator comes from the record and replaces the one in the XML: 0 gives paid, 1 payable
    // and 2 others. With 1, for example, the DACTE is printed as payable whatever the XML says; a
    // value outside these three keeps the XML's own.
    switch (Valor("ID_FORMA_PAGAMENTO").toInt()) {
        case 0:
            documento.ide().forPag = cte::TFormaPagamento::fpPago;
            break;
        case 1:
            documento.ide().forPag = cte::TFormaPagamento::fpAPagar;
            break;
        case 2:
            documento.ide().forPag = cte::TFormaPagamento::fpOutros;
            break;
        default:
            break;
    }
    // The mark follows the record's situation, because the stored CT-e XML can date from before
    // the cancellation. It is assigned on each call, so a cancelled CT-e does not leave its mark
    // on the next one printed.
    Modulo.FxCTeDACTeRL1().Cancelada =
        Valor("ID_STATUS").toString().trimmed() == QLatin1String("C");
    TfrmCTeTipoImpressaoDACTe::EscolherFormatoImpressaoDACTe(Modulo, Servicos().EscolherFormato);
}

QString TfrmCTeManutencao::XMLDoDACTe(const QString& Falta) {
    // The identification is copied before the reload and searched afterwards, because
    // PrepararDACTe still reads the payment and situation from the current row. Without the
    // search, those could come from a different CT-e than the XML.
    const int numero = Valor("ID_CTE").toInt();
    const int serie = Valor("ID_CTE_SERIE").toInt();
    Recarregar();
    Lista.Locate({QStringLiteral("ID_CTE"), QStringLiteral("ID_CTE_SERIE")}, {numero, serie});
    const QString xml = LerXMLCTe(numero, serie);
    if (xml.trimmed().isEmpty())
        Recusar(Falta);
    return xml;
}

void TfrmCTeManutencao::BtnImprimirCTeClick() {
    if (!btnImprimirCTe->isEnabled() || !LinhaAtual().Existe)
        return;
    ConferirSelecao(TSelecaoCTe::Imprimir);
    TdCTe& m = SessaoFiscal();
    m.FxCTe().Conhecimentos().Clear();
    m.Configurar(ModeloAtual());
    const QString xml = XMLDoDACTe(QStringLiteral("XML da nota CT-e não foi encontrado."));
    // Set explicitly because the module is shared with the preview, which leaves this flag on.
    m.FxCTeDACTeRL1().MostraPreview = false;
    PrepararDACTe(m, xml, QStringLiteral("Não foi possível ler o XML do CT-e."));
    m.FxCTe().Conhecimentos().Imprimir();
}

void TfrmCTeManutencao::BtnVisualizarCTeClick() {
    if (!btnVisualizarCTe->isEnabled() || !LinhaAtual().Existe)
        return;
    ConferirSelecao(TSelecaoCTe::Imprimir);
    const QString xml = XMLDoDACTe(QStringLiteral("XML do CT-e não foi encontrado."));
    TdCTe& m = SessaoFiscal();
    m.ConfigurarPreviaDACTe(ModeloAtual());
    PrepararDACTe(m, xml, QStringLiteral("Não foi possível ler o XML do CT-e."));
    m.FxCTeDACTeRL1().MostraPreview = true;
    cte::TCTe& documento = m.FxCTe().Conhecimentos().Items(0).CTe();
    // Changed after loading, since loading fills the document from the XML. It affects only this
    // preview.
    documento.infModal().rodo().lota = cte::TLotacao::ltNao;
    m.FxCTe().Conhecimentos().Imprimir();
}

// ---- files of the selection ----

void TfrmCTeManutencao::SalvarSelecao(const QAction* Botao, const QString& Titulo, bool PDF,
                                      const QString& Salvo,
                                      const std::function<void(const QString& Pasta)>& Salvar) {
    if (!Botao->isEnabled() || !LinhaAtual().Existe)
        return;
    ConferirSelecao(TSelecaoCTe::Arquivos);
    framework::TConfigINIEnvioCTe& ini = framework::ConfigINI().EnvioCTe();
    // The PDF flag picks which remembered folder the dialog starts in, and later which one is
    // updated.
    const QString pasta = EscolherPasta(this, Titulo, PDF ? ini.PathPDF() : ini.PathXML());
    if (pasta.isEmpty())
        return;
    try {
        Salvar(pasta);
    } catch (const std::exception& e) {
        MostrarErroComando(QStringLiteral("Ocorreu o seguinte erro ao tentar salvar o CT-e:\r\n"),
                           e);
        return;
    }
    // Reached only when Salvar finished without an exception, so a folder that could not be
    // written to does not become the next starting point.
    if (PDF)
        ini.SetPathPDF(pasta);
    else
        ini.SetPathXML(pasta);
    TMensagemControl::ShowInformacao(QStringLiteral("Informação"), Salvo.arg(pasta));
}

void TfrmCTeManutencao::BtnCteArquivoPDFClick() {
    SalvarSelecao(
        btnGerarPDF, QStringLiteral("Informe o diretorio onde deseja salvar o arquivo PDF:"), true,
        QStringLiteral("Arquivo(s) PDF salvo(s) no diretório \"%1\""),
        [this](const QString& pasta) {
            TdCTe& m = SessaoFiscal();
            m.Configurar(ModeloAtual());
            m.FxCTeDACTeRL1().SetPathPDF(pasta);
            // Column positions are looked up once, then each selected row is read by position. The
            // list's current row therefore does not move while the files are made.
            const int colNumero = Lista.FieldIndex(QStringLiteral("ID_CTE"));
            const int colSerie = Lista.FieldIndex(QStringLiteral("ID_CTE_SERIE"));
            const int colSituacao = Lista.FieldIndex(QStringLiteral("ID_STATUS"));
            for (int p : gridDados->PosicoesSelecionadas()) {
                // Only rows in situation "E" get a PDF here; selected rows in another situation
                // are skipped without stopping the rest.
                if (Lista.ValueAt(p, colSituacao).toString().trimmed() != QLatin1String("E"))
                    continue;
                const int numero = Lista.ValueAt(p, colNumero).toInt();
                cte::TConhecimentos& lista = m.FxCTe().Conhecimentos();
                // An unreadable XML stops the loop, and SalvarSelecao shows the reason; rows
                // handled before it have already been through ImprimirPDF. The number is padded to
                // nine digits, so 1234 appears as 000001234.
                if (!CarregarConhecimento(lista,
                                          LerXMLCTe(numero, Lista.ValueAt(p, colSerie).toInt())))
                    throw platform::base::ERecusa(
                        QStringLiteral("Não foi possível ler o CT-e número %1 selecionada.")
                            .arg(numero, 9, 10, QLatin1Char('0')));
                lista.ImprimirPDF();
            }
        });
}

void TfrmCTeManutencao::btnCTeSalvarClick() {
    SalvarSelecao(btnGerarXML, QStringLiteral("Salvar CT-e"), false,
                  QStringLiteral("Arquivo(s) XML salvo(s) no diretório \"%1\""),
                  [this](const QString& pasta) {
                      SalvarXMLsListaCTe(Lista, gridDados->PosicoesSelecionadas(), pasta);
                  });
}

void TfrmCTeManutencao::btnEventoSalvarClick() {
    // A negative RecNo means no event is current, so there is no ID_EVENTO to read even though the
    // table has rows.
    if (!qryEventos.Active() || qryEventos.IsEmpty() || qryEventos.RecNo() < 0 ||
        !LinhaAtual().Existe)
        return;
    const QString xml = LerXMLEventoCTe(Valor("ID_CTE").toInt(), Valor("ID_CTE_SERIE").toInt(),
                                        qryEventos.Value(QStringLiteral("ID_EVENTO")).toLongLong());
    if (xml.trimmed().isEmpty())
        Recusar(QStringLiteral("Evento não possui XML para salvar!"));
    framework::TConfigINIEnvioCTe& ini = framework::ConfigINI().EnvioCTe();
    // The suggested name joins the key and a fixed ending in the remembered XML folder. The user
    // may change both, which is why the folder kept at the end is taken from the chosen file and
    // not from this proposal.
    const QString proposto = QDir(ini.PathXML())
                                 .filePath(Valor("AUT_CHAVE").toString().trimmed() +
                                           QStringLiteral("-procEventoCTe.xml"));
    const QString arquivo =
        Servicos().SalvarArquivoXML
            ? Servicos().SalvarArquivoXML(proposto)
            : QFileDialog::getSaveFileName(this, QStringLiteral("Salvar Evento"), proposto,
                                           QStringLiteral("Arquivos XML (*.XML)"));
    if (arquivo.isEmpty())
        return;
    try {
        GravarArquivoCTe(arquivo, xml.toUtf8());
    } catch (const std::exception& e) {
        MostrarErroComando(QStringLiteral("Ocorreu o seguinte erro ao tentar salvar o evento:\r\n"),
                           e);
        return;
    }
    ini.SetPathXML(QFileInfo(arquivo).absolutePath());
    TMensagemControl::ShowInformacao(
        QStringLiteral("Informação"),
        QStringLiteral("Arquivo \"%1\" salvo corretamente!").arg(arquivo));
}

// An empty result covers several cases: no current event, no current CT-e, a kind of event that is
// not printed, or no XML stored. Callers treat them all alike.
QString TfrmCTeManutencao::XMLEvento() {
    if (!qryEventos.Active() || qryEventos.IsEmpty() || qryEventos.RecNo() < 0 ||
        !LinhaAtual().Existe)
        return {};
    const int numero = Valor("ID_CTE").toInt();
    const int serie = Valor("ID_CTE_SERIE").toInt();
    const QString tipo = qryEventos.Value(QStringLiteral("TIPO")).toString().trimmed();
    // A correction letter prints its own row's letter, so an older one can be printed again.
    if (tipo == QLatin1String("CANC") || tipo == QLatin1String("CCE"))
        return LerXMLEventoCTe(numero, serie,
                               qryEventos.Value(QStringLiteral("ID_EVENTO")).toLongLong());
    return {};
}

// Loads the CT-e first and then its event, as the event's print needs both. Inside this method
// XMLEvento is the parameter, hiding the method of the same name.
void TfrmCTeManutencao::CarregarEvento(TdCTe& Modulo, const QString& XMLEvento) {
    cte::TFxCTe& fx = Modulo.FxCTe();
    fx.Conhecimentos().Clear();
    fx.Conhecimentos().LoadFromString(
        LerXMLCTe(Valor("ID_CTE").toInt(), Valor("ID_CTE_SERIE").toInt()));
    // Events are cleared as well as documents; otherwise the event of an earlier print could still
    // be in the shared module and come out again.
    fx.EventoCTe().Evento.Clear();
    if (!fx.EventoCTe().LerXMLFromString(XMLEvento))
        Recusar(QStringLiteral("Evento não possui arquivo XML"));
}

// Shared opening of print, PDF and preview. The refusal comes before the configuration, so an
// event without XML shows no dialog and leaves the module as it was.
QString TfrmCTeManutencao::XMLEventoImpresso() {
    const QString xml = XMLEvento();
    if (xml.trimmed().isEmpty())
        Recusar(QStringLiteral("Evento não possui arquivo XML"));
    SessaoFiscal().Configurar(ModeloAtual());
    return xml;
}

void TfrmCTeManutencao::btnEventoImprimirClick() {
    const QString xml = XMLEventoImpresso();
    TdCTe& m = SessaoFiscal();
    int copias = 1;
    QString impressora;
    if (Servicos().DialogoImpressao) {
        if (!Servicos().DialogoImpressao(copias, impressora))
            return;
    } else {
        // This printer object only collects the user's choices; the module does the printing from
        // the copies and printer name taken below. Printing to a file is switched off because a
        // file name would not be passed on.
        QPrinter printer;
        QPrintDialog dialogo(&printer, this);
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (dialogo.exec() != QDialog::Accepted)
            return;
        copias = printer.copyCount();
        impressora = printer.printerName();
    }
    m.FxCTeDACTeRL1().MostraPreview = false;
    m.FxCTeDACTeRL1().SetNumCopias(copias);
    m.FxCTeDACTeRL1().Impressora = impressora;
    CarregarEvento(m, xml);
    m.FxCTe().ImprimirEvento();
}

void TfrmCTeManutencao::btnEventoSalvarPDFClick() {
    const QString xml = XMLEventoImpresso();
    TdCTe& m = SessaoFiscal();
    // The dialog starts with no folder and the choice is not kept, unlike the PDFs of the
    // selection, which remember theirs in the settings.
    const QString pasta = EscolherPasta(
        this, QStringLiteral("Informe o diretorio onde deseja salvar o arquivo PDF:"), QString());
    if (pasta.isEmpty())
        return;
    m.FxCTeDACTeRL1().SetPathPDF(pasta);
    m.FxCTeDACTeRL1().MostraPreview = false;
    CarregarEvento(m, xml);
    m.FxCTe().ImprimirEventoPDF();
    TMensagemControl::ShowInformacao(
        QStringLiteral("Informação"),
        QStringLiteral("Arquivo PDF salvo no diretório \"%1\"").arg(pasta));
}

void TfrmCTeManutencao::btnEventoVisualizarClick() {
    const QString xml = XMLEventoImpresso();
    TdCTe& m = SessaoFiscal();
    m.FxCTeDACTeRL1().MostraPreview = true;
    CarregarEvento(m, xml);
    m.FxCTe().ImprimirEvento();
}

void TfrmCTeManutencao::btnEventoEnviarEmailClick() {
    if (!qryEventos.Active() || qryEventos.IsEmpty() || !LinhaAtual().Existe)
        return;
    QString para;
    if (!TMensagemControl::SolicitarTexto(QStringLiteral("Email"),
                                          QStringLiteral("Informe para qual email deseja enviar:"),
                                          para, true))
        return;
    const QString xml = XMLEvento();
    // The address and XML are checked together before the module is configured, so a refused
    // request changes nothing in it.
    const QString falta = ValidarEnvioEmailEvento(para, xml);
    if (!falta.isEmpty())
        Recusar(falta);
    // A malformed address is refused before anything is sent.
    if (!platform::net::IsValidMailAddress(para.trimmed()))
        Recusar(QStringLiteral("E-mail do destinatário inválido: %1.").arg(para.trimmed()));
    // The e-mail settings are applied on top of the general configuration, and the CT-e and event
    // are loaded last, ready for the send. The success message is reached only when ExecutarFiscal
    // returns without an exception.
    TdCTe& m = SessaoFiscal();
    m.Configurar(ModeloAtual());
    m.ConfigurarEmail();
    CarregarEvento(m, xml);
    ExecutarFiscal(
        [&] { m.FxCTe().EnviarEmailEvento(para.trimmed(), QStringLiteral("CT-e - Evento")); });
    TMensagemControl::ShowInformacao(QStringLiteral("Informação"),
                                     QStringLiteral("Email enviado com sucesso!"));
}

}  // namespace transport
