// The CIOT register tab's commands: the declaration on the chosen channel, the channel refresh,
// the RNTRC look-up, the freight calculator and the history with its notice.
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"

#include "transport/ciot/telas/ui/frm_ciot_cadastro_campos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>
#include <exception>
#include <memory>

#include "dfe/report/core/fx_dfe_report.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/config_ini.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data_hora.h"
#include "platform/ui/grade_dados.h"
#include "transport/ciot/envio/core/declaracao_ciot.h"
#include "transport/ciot/envio/core/envio_ciot.h"
#include "transport/ciot/operacao/core/regras_rascunho_ciot.h"
#include "transport/ciot/telas/core/aviso_transportador_ciot.h"

namespace transport {

using namespace campos_cadastro_ciot;

using platform::base::DateTimeToTDateTime;

// The project's own errors carry their text as a QString, so it is taken as it stands; anything
// else gives its what(), read as UTF-8.
QString campos_cadastro_ciot::Mensagem(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e))
        return erro->Mensagem();
    return QString::fromUtf8(e.what());
}

// Fills the lists of the declaration page, adapts the page to the chosen channel and then puts
// back the stored references. It may run again for another draft: the lists are cleared before
// they are filled and start with nothing selected.
void TfrmCIOTCadastro::PrepararCamposDeclaracao(const QStringList& tiposCarga) {
    for (QComboBox* c : {edTipoCarga, edPamTipoCarga}) {
        c->clear();
        c->addItems(tiposCarga);
        c->setCurrentIndex(-1);
    }
    edEmbalagem->clear();
    edEmbalagem->addItems(FDependencias.EmbalagensEFrete);
    edEmbalagem->setCurrentIndex(-1);
    // The flag keeps a second call from connecting the same signals again, which would run each
    // handler once more per change.
    if (!FDeclaracaoPreparada) {
        FDeclaracaoPreparada = true;
        connect(edModalidade, &QComboBox::currentIndexChanged, this,
                [this] { AtualizarAcessoDeclaracao(); });
        connect(edMeioPagamento, &QComboBox::currentTextChanged, this,
                [this] { AtualizarCamposPagamento(); });
    }
    // A change of configuration comes through this callback, while the modality and the payment
    // means have their own connections above.
    AoMudarConfiguracao = [this] { AtualizarAcessoDeclaracao(); };
    FCanalDeclaracao = QStringLiteral("?");  // forces the first adaptation
    AtualizarAcessoDeclaracao();
    // The stored references go in only after the adaptation, because a change of channel there
    // clears both editors. EFrete takes both references, ANTT only the payment one.
    if (FCanalDeclaracao == kCanalANTT || FCanalDeclaracao == kCanalEFrete)
        edCodigoPagamento->setText(FOriginal.ReferenciaPagamento);
    if (FCanalDeclaracao == kCanalEFrete)
        edReferencia->setText(FOriginal.DocumentoViagemEFrete);
}

// Gathers the state of the form and the stored operation, asks AcessoDeclaracaoCIOT for the rules
// and applies its answer to the widgets. The decisions are in that function; a new rule belongs
// there and not among the setters below.
void TfrmCIOTCadastro::AtualizarAcessoDeclaracao() {
    const int linha = edConfiguracao->currentIndex();
    // Column 1 of the configuration list is the channel, as the columns are defined in
    // CriarPaginas. With nothing selected the channel stays empty.
    const QString canal = linha >= 0 ? edConfiguracao->Texto(linha, 1) : QString();
    QString ambiente, credencial;
    // Locate moves the configuration set to the selected row, so the two values below are read
    // only when it succeeds; otherwise both stay empty.
    if (linha >= 0 &&
        Configuracoes.Locate({QStringLiteral("ID_CONFIG")}, {edConfiguracao->currentData()})) {
        ambiente = Configuracoes.Value(QStringLiteral("AMBIENTE")).toString();
        credencial = Configuracoes.Value(QStringLiteral("REF_CREDENCIAL")).toString();
    }
    // The shared editors mean different things on each channel, so a real change of channel
    // empties them. A new modality on the same channel also comes through here and keeps what was
    // typed.
    if (canal != FCanalDeclaracao) {
        FCanalDeclaracao = canal;
        edReferencia->clear();
        edCodigoPagamento->clear();
        edEmbalagem->setCurrentIndex(-1);
        edDataLiberacao->Limpar();
        AtualizarCamposPagamento();
    }
    const QString modalidade = CodigoModalidadeFichaCIOT(edModalidade->currentIndex());
    // A pending attempt can exist only for a stored operation, so the query is skipped while the
    // id is 0 or there is no operations service.
    const bool pendente = FOriginal.Id > 0 && FDependencias.Operacoes &&
                          FDependencias.Operacoes->TemTentativaPendente(FOriginal.Id);
    // A draft not yet stored has no situation of its own and is judged as kSituacaoRascunhoCIOT.
    const TAcessoDeclaracaoCIOT a =
        AcessoDeclaracaoCIOT(linha >= 0, canal, ambiente, credencial, modalidade, pendente,
                             FOriginal.Id > 0 ? FOriginal.Situacao : kSituacaoRascunhoCIOT);
    // One of the two panels shows at a time. CamposANTT also serves EFrete, which is why its
    // captions and lengths are set below.
    CamposPamcard->setVisible(a.Pamcard);
    CamposANTT->setVisible(!a.Pamcard);
    pgCIOT->setTabText(pgCIOT->indexOf(tbsDeclaracao), a.TituloPagina);
    lbReferencia->setText(a.RotuloReferencia);
    // Qt cuts text that is already longer than the new limit, so the limit follows the clearing
    // done on a change of channel.
    edReferencia->setMaxLength(a.TamanhoReferencia);
    lblCodigoPagamento->setText(a.RotuloCodigoPagamento);
    ExibirComRotulo(edEmbalagem, a.Embalagem);
    ExibirComRotulo(edDataLiberacao, a.DataLiberacao);
    ckAltoDesempenho->setVisible(a.OpcoesLotacao);
    ckRetornoVazio->setVisible(a.OpcoesLotacao);
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsDeclaracao), a.Visivel);
}

// Shows the Pix or the bank editors that the channel and the payment means call for. Hidden
// editors keep their text.
void TfrmCIOTCadastro::AtualizarCamposPagamento() {
    const TCamposPagamentoCIOT c =
        CamposPagamentoCIOT(FCanalDeclaracao, edMeioPagamento->currentText());
    for (QWidget* w :
         {static_cast<QWidget*>(edChavePix), static_cast<QWidget*>(edIdentificadorPix)})
        ExibirComRotulo(w, c.Pix);
    for (QWidget* w : {static_cast<QWidget*>(edBanco), static_cast<QWidget*>(edAgencia),
                       static_cast<QWidget*>(edConta)})
        ExibirComRotulo(w, c.Banco);
    // The tick vouches for the payment data as shown, so a new payment means or channel takes it
    // back and the user must check again.
    ckConferiPagamento->setChecked(false);
}

namespace {

// Takes the code in front of the first " - " of the selected item: "05 - Carga geral" gives p = 2
// and returns "05". No selection, or an item without the separator, returns an empty string.
QString CodigoTipoCarga(const QComboBox* lista) {
    const QString t = lista->currentIndex() >= 0 ? lista->currentText() : QString();
    const int p = t.indexOf(QStringLiteral(" - "));
    return p < 0 ? QString() : t.left(p);
}

// Blank text, letters or a number beyond the range of int all give 0, so a caller cannot tell them
// from a typed zero. The eight digits that the telephone editor accepts fit, since 99999999 is
// below 2147483647.
int Inteiro(const QLineEdit* e) {
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

// Copies the editors into the blocks of all three channels, whichever one is showing, and records
// that one in CanalExibido. Nothing is validated here; DeclararNaFicha hands the result on
// together with the draft.
TDadosDeclaracaoCIOT TfrmCIOTCadastro::LerDeclaracao() {
    TDadosDeclaracaoCIOT d;
    d.CanalExibido = FCanalDeclaracao;
    const int codigo = CodigoMeioPagamentoCIOT(edMeioPagamento->currentText());
    TComplementosDeclaracaoCIOT& a = d.ANTT;
    a.Identificador = edReferencia->text().trimmed();
    a.Destinatario = NormalizarDocumentoCIOT(edDestinatario->text());
    a.CodigoPagamento = edCodigoPagamento->text().trimmed();
    // Only the editors of the chosen means reach the ANTT block, so text left in a hidden one
    // stays out. Code 1 copies the Pix pair, code 3 copies bank, branch and account, and a code
    // outside 1 to 4 copies neither group.
    if (codigo == 1) {
        a.ChavePix = edChavePix->text().trimmed();
        a.IdentificadorPix = edIdentificadorPix->text().trimmed();
    } else if (codigo >= 2 && codigo <= 4) {
        a.Banco = edBanco->text().trimmed();
        a.Agencia = edAgencia->text().trimmed();
        a.Conta = edConta->text().trimmed();
    }
    a.TipoCarga = CodigoTipoCarga(edTipoCarga);
    // isHidden tells whether the box itself was hidden, while isVisible would also be false when
    // its page is not on screen. A box ticked and then hidden by a change of modality reads as
    // false.
    a.AltoDesempenho = !ckAltoDesempenho->isHidden() && ckAltoDesempenho->isChecked();
    a.RetornoVazio = !ckRetornoVazio->isHidden() && ckRetornoVazio->isChecked();
    a.ConfirmouPagamento = ckConferiPagamento->isChecked();
    // EFrete has no panel of its own: it reads the same editors as ANTT, so edReferencia is the
    // identifier in one block and the travel document in the other.
    TComplementosEFreteCIOT& e = d.EFrete;
    e.DocumentoViagem = edReferencia->text().trimmed();
    e.Destinatario = a.Destinatario;
    e.Embalagem = edEmbalagem->currentIndex() >= 0 ? edEmbalagem->currentText() : QString();
    e.TipoCarga = a.TipoCarga;
    e.ReferenciaPagamento = a.CodigoPagamento;
    // An empty editor is stored as 0, the value that stands for no release date.
    e.DataLiberacao =
        edDataLiberacao->Vazio() ? 0 : DateTimeToTDateTime(edDataLiberacao->DataHora());
    e.Banco = edBanco->text().trimmed();
    e.Agencia = edAgencia->text().trimmed();
    e.Conta = edConta->text().trimmed();
    e.AltoDesempenho = a.AltoDesempenho;
    e.RetornoVazio = a.RetornoVazio;
    // The Pamcard block comes from its own panel, so nothing typed in the shared one leaks into
    // it. The numeric fields go through Inteiro and become 0 when blank.
    TComplementosPamcardCIOT& p = d.Pamcard;
    p.Referencia = edPamReferencia->text().trimmed();
    p.Unidade = NormalizarDocumentoCIOT(edPamUnidade->text());
    p.CategoriaVeiculo = edPamCategoria->text().trimmed();
    p.TipoCarga = CodigoTipoCarga(edPamTipoCarga);
    p.TipoItemFrete = Inteiro(edPamItemFrete);
    p.DDD = Inteiro(edPamDDD);
    p.Telefone = Inteiro(edPamTelefone);
    p.MeioPagamento = Inteiro(edPamCodigoPagamento);
    p.NomeFavorecido = edPamNome->text().trimmed();
    p.Logradouro = edPamLogradouro->text().trimmed();
    p.NumeroEndereco = edPamNumero->text().trimmed();
    p.Bairro = edPamBairro->text().trimmed();
    p.CEP = NormalizarDocumentoCIOT(edPamCEP->text());
    p.Banco = edPamBanco->text().trimmed();
    p.Agencia = edPamAgencia->text().trimmed();
    p.Conta = edPamConta->text().trimmed();
    p.AltoDesempenho = ckPamAltoDesempenho->isChecked();
    p.RetornoVazio = ckPamRetornoVazio->isChecked();
    // The same tick goes to ANTT.ConfirmouPagamento above and to the EFrete flag here; Pamcard has
    // a separate box.
    d.PagamentoEFreteConferido = ckConferiPagamento->isChecked();
    d.PagamentoPamcardConferido = ckPamConferiPagamento->isChecked();
    return d;
}

// Runs on each change of tab and acts only when the declaration page opens for Pamcard.
// FFavorecidoPamcard remembers the payee last looked up, so coming back to the page neither
// repeats the query nor disturbs corrections made by hand.
void TfrmCIOTCadastro::PreencherContatoPamcard() {
    if (pgCIOT->currentWidget() != tbsDeclaracao || FCanalDeclaracao != kCanalPamcard ||
        !CamposPamcard->isEnabled() || !FDependencias.DadosTransporte)
        return;
    const QString documento = NormalizarDocumentoCIOT(edFavorecido->text());
    if (documento == FFavorecidoPamcard)
        return;
    // The payee has changed, so the former one's address, telephone and account must not stay
    // beside the new document. On the first look-up there is no former payee, and text already
    // typed is kept.
    if (!FFavorecidoPamcard.isEmpty()) {
        for (QLineEdit* e :
             {edPamNome, edPamLogradouro, edPamNumero, edPamBairro, edPamCEP, edPamDDD,
              edPamTelefone, edPamBanco, edPamAgencia, static_cast<QLineEdit*>(edPamConta)})
            e->clear();
        ckPamConferiPagamento->setChecked(false);
    }
    FFavorecidoPamcard = documento;
    if (documento.isEmpty())
        return;
    TContatoFavorecidoCIOT c;
    try {
        c = FDependencias.DadosTransporte->BuscarContatoFavorecido(documento);
    } catch (const std::exception&) {
        // Forgetting the document makes the next visit to the page try the query again instead of
        // stopping at the comparison above.
        FFavorecidoPamcard.clear();
        ExibirMensagem(QString::fromUtf8(
            "Não foi possível consultar o cadastro. Confira os dados do favorecido na ficha."));
        return;
    }
    for (auto [editor, valor] : {std::pair{edPamNome, c.Nome},
                                 {edPamLogradouro, c.Logradouro},
                                 {edPamNumero, c.Numero},
                                 {edPamBairro, c.Bairro},
                                 {edPamCEP, c.CEP},
                                 {edPamDDD, c.DDD},
                                 {edPamTelefone, c.Telefone}}) {
        // The register fills only blank editors, so what the user typed wins. Bank, branch and
        // account are not in this list and have to be typed.
        if (editor->text().isEmpty())
            editor->setText(valor);
    }
}

// Saves the draft and declares it in one action, for either channel button. GravarEDeclararCIOT
// does the work and asks for confirmation through the callback; this method gives it the form's
// data, keeps the saved id and turns each outcome or exception into the state of the tab.
void TfrmCIOTCadastro::DeclararNaFicha(QPushButton* botao) {
    if (!FPodeEditar || !pgCIOT->isTabVisible(pgCIOT->indexOf(tbsDeclaracao)) || !botao ||
        !botao->isEnabled())
        return;
    TRascunhoCIOTGravado gravado;
    // A draft saved on the way keeps its id and revision, whatever follows.
    auto guardarGravado = [this, &gravado] {
        if (gravado.Id != 0) {
            FOriginal.Id = gravado.Id;
            FOriginal.Revisao = gravado.Revisao;
        }
    };
    try {
        // Both reads are inside the try, so an error raised while reading the form reaches the
        // user through the handlers below.
        const TRascunhoCIOT dados = LerRascunho();
        const TDadosDeclaracaoCIOT declaracao = LerDeclaracao();
        TPermissaoDeclaracaoCIOT permissao;
        permissao.Usuario = FUsuario;
        // Saving a stored draft is an edit and saving a new one is an inclusion, so the permission
        // depends on the id. Sending asks for the edit permission in both cases.
        permissao.PodeGravar = dados.Id > 0 ? FPodeEditar : FPodeIncluir;
        permissao.PodeEnviar = FPodeEditar;
        if (!FDependencias.Gravacao)
            throw framework::EArgumentException(
                QStringLiteral("Sem permissão para gravar a operação de transporte."));
        const TRetornoCIOT retorno = GravarEDeclararCIOT(
            *FDependencias.Gravacao, FDependencias.Envios(), dados, permissao, declaracao,
            [](const QString& nome) {
                // Any answer other than mrYes counts as a refusal, and MB_DEFBUTTON2 makes the
                // second button the default.
                return framework::TMensagemControl::ShowConfirmacao(
                           QString::fromUtf8("Confirma o envio desta operação para ") + nome +
                               QString::fromUtf8(" em homologação?"),
                           framework::MB_DEFBUTTON2) == framework::mrYes;
            },
            gravado);
        // This comes before the switch because a new draft still has id 0 in FOriginal, and the
        // confirmed case stores that id and loads the history by it.
        guardarGravado();
        switch (retorno.Estado) {
            case TEstadoRetornoCIOT::rcConfirmado:
                FOperacaoConfirmada = FOriginal.Id;
                if (!retorno.AvisoTransportador.isEmpty())
                    framework::TMensagemControl::ShowAviso(QStringLiteral("Aviso ao transportador"),
                                                           retorno.AvisoTransportador);
                // The tab becomes read only before the callback runs, so a confirmed operation can
                // no longer be edited when the caller takes over.
                DefinirSomenteLeitura();
                // When a caller listens, it decides what comes next and nothing after the callback
                // touches the form. Without one, the tab hides the declaration page and shows the
                // history itself.
                if (AoConfirmarDeclaracao) {
                    AoConfirmarDeclaracao();
                    return;
                }
                pgCIOT->setTabVisible(pgCIOT->indexOf(tbsDeclaracao), false);
                // The account, Pix and payment code editors are emptied once the declaration is
                // confirmed; the page is hidden but its widgets live on.
                for (QLineEdit* e :
                     {static_cast<QLineEdit*>(edChavePix), edBanco, edAgencia,
                      static_cast<QLineEdit*>(edConta), static_cast<QLineEdit*>(edPamConta),
                      edIdentificadorPix, edCodigoPagamento})
                    e->clear();
                ExibirMensagem(retorno.Mensagem);
                // Loading the history makes its tab visible, so it has to come before the tab is
                // made current.
                CarregarHistorico();
                pgCIOT->setCurrentWidget(tbsHistorico);
                break;
            case TEstadoRetornoCIOT::rcIncerto:
                // With an uncertain outcome the operation may already exist on the channel, so
                // saving is blocked before the message that it shares with a rejection.
                BloquearGravacao();
                [[fallthrough]];
            case TEstadoRetornoCIOT::rcRejeitado:
                ExibirMensagem(retorno.Mensagem);
                framework::TMensagemControl::ShowAviso(QStringLiteral("CIOT"), retorno.Mensagem);
                break;
        }
    } catch (const EEnvioCIOTNaoConfirmado& e) {
        // The user declined to send. The draft may have been saved before the question, so its id
        // is kept, and only the notice on the form is shown.
        guardarGravado();
        ExibirMensagem(e.Mensagem());
    } catch (const framework::EArgumentException& e) {
        guardarGravado();
        AvisarValidacao(e.Mensagem());
        // With no draft saved the problem lies in the form's data, so the cursor goes to the first
        // field still pending. The form is read again through LerRascunhoCIOT to find it.
        if (gravado.Id == 0)
            FocarCampoInicialPendente(LerRascunhoCIOT(FOriginal, LerValores()));
    } catch (const EGravacaoCIOTIndeterminada& e) {
        // The result of the save is unknown here, so further saving is blocked before the reason
        // is shown.
        BloquearGravacao();
        AvisarValidacao(e.Mensagem());
    } catch (const EConferenciaCIOTPendente& e) {
        BloquearGravacao();
        AvisarValidacao(e.Mensagem());
    } catch (const std::exception& e) {
        // Handlers are tried in order, so this general one has to stay last or it would take the
        // cases above.
        guardarGravado();
        AvisarValidacao(Mensagem(e));
    }
}

// --- buttons ---------------------------------------------------------------------------------

void TfrmCIOTCadastro::AtualizarCanaisClick() {
    if (!FDependencias.Caches)
        return;
    try {
        // The chosen configuration is remembered by its key, since its row may move when the list
        // is loaded again.
        const std::int64_t chave = ConfiguracaoEscolhida();
        {
            // Reloading changes the selection several times. Blocked signals keep
            // ConfiguracaoMudou from running on those passing states, and it is called once after
            // the block, when the final choice is in place.
            QSignalBlocker bloqueio(edConfiguracao);
            CarregarConfiguracoes();
            if (chave == 0)
                ExibirMensagem(
                    QStringLiteral("Canais atualizados. Confira a configuração da operação."));
            EscolherConfiguracao(chave);
        }
        ConfiguracaoMudou();
    } catch (const std::exception& e) {
        AvisarValidacao(Mensagem(e));
    }
}

// Looks the number up by the contracted party and the plate. The editor changes only when a value
// came back, so a failed search keeps what was typed.
void TfrmCIOTCadastro::BuscarRNTRCClick() {
    if (!FDependencias.DadosTransporte)
        return;
    const TBuscaRNTRCCIOT b = BuscarRNTRCFichaCIOT(*FDependencias.DadosTransporte, edRNTRC->text(),
                                                   edContratado->text(), edPlaca->text());
    if (!b.Valor.isEmpty())
        edRNTRC->setText(b.Valor);
    if (!b.Mensagem.isEmpty())
        ExibirMensagem(b.Mensagem);
    AvisarValidacao(b.Validacao);
}

void TfrmCIOTCadastro::CalculadoraFreteClick() {
    try {
        QList<TImplementoCIOT> implementos;
        // A cell still open in the grid is not in the table yet; posting it first makes the axles
        // just typed count.
        grdImplementos->PostarEdicao();
        for (int i = 0; i < grdImplementos->rowCount(); ++i) {
            TImplementoCIOT m;
            // Column 1 holds the axles; a cell never filled gives 0.
            m.Eixos = grdImplementos->Dado(i, 1).toInt();
            implementos.append(m);
        }
        ExibirMensagem(MensagemCalculadoraFreteCIOT(MoedaDoEditorCIOT(edDistancia->value()),
                                                    edEixos->value(), implementos));
        const QString endereco = framework::ConfigINI()
                                     .ReadString(QStringLiteral("CIOT"),
                                                 QStringLiteral("CalculadoraFreteANTT"), QString())
                                     .trimmed();
        // Only http and https addresses are opened. One with no scheme, with another such as ftp,
        // or an empty setting ends with just the message above.
        const QString esquema = QUrl(endereco).scheme().toLower();
        if (!endereco.isEmpty() &&
            (esquema == QLatin1String("http") || esquema == QLatin1String("https")) &&
            AbrirEndereco)
            AbrirEndereco(endereco);
    } catch (const std::exception& e) {
        AvisarValidacao(Mensagem(e));
    }
}

// --- history ---------------------------------------------------------------------------------

void TfrmCIOTCadastro::CarregarHistorico() {
    if (!FDependencias.Caches || FOriginal.Id <= 0)
        return;
    // Both sets are emptied before loading, so rows of an earlier load cannot mix with the new
    // ones.
    Eventos.Clear();
    Manifestos.Clear();
    const TResumoHistoricoCIOT resumo =
        FDependencias.Caches->CarregarHistorico(FOriginal.Id, Eventos, Manifestos);
    ExibirHistorico(resumo);
}

// Puts the loaded sets on the page and reveals the tab. The grids reload before the cursor goes to
// the first event, and the closing call refreshes the message and the print button without waiting
// for a focus signal from the grid.
void TfrmCIOTCadastro::ExibirHistorico(const TResumoHistoricoCIOT& resumo) {
    lbResumoHistorico->setText(ResumoHistoricoCIOT(resumo));
    grdEventos->Recarregar();
    grdManifestos->Recarregar();
    Eventos.First();
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsHistorico), true);
    AlterarEventoHistorico();
}

// Returns the carrier notice of the current event, or an empty string when there is no event or it
// was not confirmed. The print button and the printing both rely on it, so they agree on what can
// be printed.
QString TfrmCIOTCadastro::AvisoDoEvento() const {
    if (!Eventos.Active() || Eventos.IsEmpty() ||
        Eventos.Value(QStringLiteral("ESTADO")).toString().trimmed() != kSituacaoConfirmadoCIOT)
        return {};
    return ExtrairAvisoTransportadorCIOT(
        Eventos.Value(QStringLiteral("MENSAGEM_RETORNO")).toString());
}

// Follows the current event, on load and on each change of focus in the events grid. With no event
// the message is blank and the button is disabled.
void TfrmCIOTCadastro::AlterarEventoHistorico() {
    edMensagemRetorno->setPlainText(
        Eventos.Active() && !Eventos.IsEmpty()
            ? Eventos.Value(QStringLiteral("MENSAGEM_RETORNO")).toString()
            : QString());
    btImprimirAviso->setEnabled(!AvisoDoEvento().isEmpty());
}

void TfrmCIOTCadastro::ImprimirAvisoTransportador() {
    try {
        // The notice is taken again from the current event at the moment of printing, and an empty
        // one ends the command without a message.
        const QString aviso = AvisoDoEvento();
        if (aviso.isEmpty())
            return;
        ImprimirAvisoTransportadorCIOT(
            TextoAvisoTransportadorCIOT(lbResumoHistorico->text(),
                                        Eventos.Value(QStringLiteral("PROTOCOLO")).toString(),
                                        aviso),
            *FImpressaoAviso);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("Imprimir aviso"), Mensagem(e));
    }
}

}  // namespace transport
