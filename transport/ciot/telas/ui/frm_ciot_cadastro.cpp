/*
 * Edits one transport operation: it loads the choice lists, shows a draft in tabbed pages and
 * grids, reads them back into a draft and saves it. AbrirOperacao is the way in and must load
 * configurations and municipalities before Abrir, because the values are selected by searching
 * those lists. FOriginal holds the draft as opened; LerRascunho lays the screen's values over it,
 * and a successful save writes the new key and revision back into it. AbrirDoMDFe wraps all this
 * in a modal run that starts from a manifest and gives back the key of a confirmed operation, or
 * zero.
 */
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"

#include "transport/ciot/telas/ui/editor_valor_ciot.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro_campos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "dfe/report/core/fx_dfe_report.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/config_ini.h"
#include "platform/base/date_time.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/completar_sem_acentos.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/editor_data_hora.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/teclas_formulario.h"
#include "transport/ciot/envio/core/declaracao_ciot.h"
#include "transport/ciot/envio/core/envio_ciot.h"
#include "transport/ciot/operacao/core/regras_rascunho_ciot.h"
#include "transport/ciot/telas/core/aviso_transportador_ciot.h"
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"

namespace transport {

using namespace campos_cadastro_ciot;

namespace {

using platform::base::DateTimeToTDateTime;
using platform::base::DateToTDateTime;
using platform::base::TDateTimeToDate;
using platform::base::TDateTimeToDateTime;

const QString kTitulo = QString::fromUtf8("Operação de transporte (CIOT)");

}  // namespace

// ---------------------------------------------------------------------------------------------

TfrmCIOTCadastro::TfrmCIOTCadastro(QWidget* parent)
    : TfrmBasicaCadastroAba(parent), FImpressaoAviso(std::make_unique<dfe::TFxDFeReport>()) {
    QVBoxLayout* corpo = ColunaDaAba(*this, QStringLiteral("frmCIOTCadastro"), kTitulo);
    AbrirEndereco = [](const QString& endereco) { framework::AbrirEnderecoWeb(endereco); };
    FImpressaoAviso->MostraPreview = false;
    FImpressaoAviso->MostraSetup = true;
    for (auto* t : {&Configuracoes, &Municipios})
        t->Clear();
    // The order of the two fields matters: SelecionarMunicipio appends rows by position, code
    // first and name second.
    Municipios.AddField(
        platform::db::MakeField(QStringLiteral("IBGE"), platform::db::FieldType::Integer));
    Municipios.AddField(platform::db::MakeField(QStringLiteral("MUNICIPIO"),
                                                platform::db::FieldType::VarChar, 120));
    // Opened even while empty, so that lookups and appends work before any list is loaded.
    Municipios.Open();
    CriarPaginas(corpo);
}

// Defined here and not in the class because unique_ptr needs the complete TFxDFeReport to delete
// it, and this is where its header is included.
TfrmCIOTCadastro::~TfrmCIOTCadastro() = default;

// The route page; its municipality lists are filled by CarregarMunicipios.
void TfrmCIOTCadastro::CriarRota() {
    // Rota e carga
    tbsRota = CriarPagina(QStringLiteral("Rota e carga"), pnRota);
    {
        auto* g = new QGridLayout(pnRota);
        QWidget* p = pnRota;
        edPlaca = Texto(p, 7);
        // textEdited fires for the user's typing only, not for setText, so rewriting the text
        // inside the handler does not call it again.
        connect(edPlaca, &QLineEdit::textEdited, edPlaca, [this](const QString& t) {
            // Read before setText, which moves the cursor to the end; without restoring it,
            // correcting a letter in the middle of the plate would throw the user to the end.
            const int cursor = edPlaca->cursorPosition();
            edPlaca->setText(t.toUpper());
            edPlaca->setCursorPosition(cursor);
        });
        AdicionarCampo(g, 0, 0, QString::fromUtf8("Placa da tração"), edPlaca, p);
        edEixos = new QSpinBox(p);
        edEixos->setRange(0, 99);
        AdicionarCampo(g, 0, 1, QString::fromUtf8("Eixos da tração"), edEixos, p);
        lblProdutoPredominanteOrigem = new QLabel(p);
        lblProdutoPredominanteOrigem->setObjectName(QStringLiteral("lblProdutoPredominanteOrigem"));
        // Hidden until Abrir finds a predominant product in the draft to show.
        lblProdutoPredominanteOrigem->hide();
        g->addWidget(lblProdutoPredominanteOrigem, 1, 0, 1, 4);
        // The loop runs over the addresses of the two members, so origin and destination get
        // identical settings. NoInsert keeps typed text from becoming a row of the list;
        // MunicipioEscolhido later resolves that text to a code.
        for (auto** m : {&edMunicipioOrigem, &edMunicipioDestino}) {
            *m = new platform::ui::TComboColunas(p);
            (*m)->DefinirColunas({QString::fromUtf8("Município"), QStringLiteral("IBGE")});
            (*m)->setEditable(true);
            (*m)->setInsertPolicy(QComboBox::NoInsert);
            (*m)->setMinimumWidth(280);
            // Typing lists the municipalities containing the text, accents and case aside.
            platform::ui::CompletarSemAcentos(**m, platform::ui::TBuscaNome::Contem);
        }
        AdicionarCampo(g, 2, 0, QString::fromUtf8("Município de origem"), edMunicipioOrigem, p);
        AdicionarCampo(g, 2, 1, QString::fromUtf8("Município de destino"), edMunicipioDestino, p);
        // With an input mask, text() drops the blanks but keeps the separator, so a CEP left empty
        // reads back as "-" and not as an empty string.
        for (auto** c : {&edCEPOrigem, &edCEPDestino}) {
            *c = new QLineEdit(p);
            (*c)->setInputMask(QStringLiteral("99999-999;_"));
        }
        AdicionarCampo(g, 3, 0, QStringLiteral("CEP de origem"), edCEPOrigem, p);
        AdicionarCampo(g, 3, 1, QStringLiteral("CEP de destino"), edCEPDestino, p);
        edInicio = new platform::ui::TEditorDataHora(p);
        edFim = new platform::ui::TEditorDataHora(p);
        AdicionarCampo(g, 4, 0, QString::fromUtf8("Início previsto"), edInicio, p);
        AdicionarCampo(g, 4, 1, QStringLiteral("Fim previsto"), edFim, p);
        // The pattern is written with "," for thousands and "." for decimals, but the editor
        // prints it the Brazilian way: 1234.5 appears as "1.234,5".
        edDistancia = new TEditorValorCIOT(QStringLiteral("#,##0.##"), p);
        edPeso = new TEditorValorCIOT(QStringLiteral("#,##0.##"), p);
        AdicionarCampo(g, 5, 0, QString::fromUtf8("Distância (km)"), edDistancia, p);
        AdicionarCampo(g, 5, 1, QStringLiteral("Peso (kg)"), edPeso, p);
        edNaturezaCarga = Texto(p, 30);
        edNCM = Texto(p, 8);
        AdicionarCampo(g, 6, 0, QStringLiteral("Natureza da carga (ANTT)"), edNaturezaCarga, p);
        AdicionarCampo(g, 6, 1, QStringLiteral("NCM"), edNCM, p);
        edLatitudeOrigem = Texto(p, 11);
        edLongitudeOrigem = Texto(p, 11);
        edLatitudeDestino = Texto(p, 11);
        edLongitudeDestino = Texto(p, 11);
        AdicionarCampo(g, 7, 0, QStringLiteral("Latitude origem"), edLatitudeOrigem, p);
        AdicionarCampo(g, 7, 1, QStringLiteral("Longitude origem"), edLongitudeOrigem, p);
        AdicionarCampo(g, 8, 0, QStringLiteral("Latitude destino"), edLatitudeDestino, p);
        AdicionarCampo(g, 8, 1, QStringLiteral("Longitude destino"), edLongitudeDestino, p);
    }
}

void TfrmCIOTCadastro::showEvent(QShowEvent* evento) {
    TfrmBasicaCadastroAba::showEvent(evento);
    // A window gets a show event each time it reappears; the flag limits the initial focus to the
    // first one, so the user's place is kept afterwards.
    if (!FFocado) {
        FFocado = true;
        // No focus is forced when another page was opened first, as happens with a pending
        // attempt, or when the field is disabled because the form is read-only.
        if (pgCIOT->currentWidget() == tbsIdentificacao && edConfiguracao->isEnabled())
            edConfiguracao->setFocus();
    }
}

// --- opening ---------------------------------------------------------------------------------

void TfrmCIOTCadastro::AbrirOperacao(const TRascunhoCIOT& dados,
                                     const TDependenciasCIOT& dependencias, int usuario,
                                     bool podeIncluir, bool podeEditar) {
    // Stored before anything else, since the loading steps below read the dependencies from the
    // member and not from the parameter.
    FDependencias = dependencias;
    FUsuario = usuario;
    FPodeIncluir = podeIncluir;
    FPodeEditar = podeEditar;
    // Both lists come before Abrir, which selects the configuration and the municipalities by
    // searching them. In the other order no configuration would be found, and the refill would
    // undo the selected municipalities.
    CarregarConfiguracoes();
    CarregarMunicipios();
    Abrir(dados);
    // Id 0 marks an operation not saved yet, which has no history to load.
    if (dados.Id > 0)
        CarregarHistorico();
    // Checked on top of the situation, because an operation can still be a draft while an attempt
    // waits for its answer. Editing it then would change data already handed to the attempt.
    if (dados.Id > 0 && FDependencias.Operacoes &&
        FDependencias.Operacoes->TemTentativaPendente(dados.Id)) {
        DefinirSomenteLeitura();
        pgCIOT->setTabVisible(pgCIOT->indexOf(tbsHistorico), true);
        pgCIOT->setCurrentWidget(tbsHistorico);
        ExibirMensagem(
            QString::fromUtf8("Retorno pendente. Volte à lista e use Consultar retorno."));
        // Leaving here also skips the preparation of the declaration fields, so nothing can be
        // declared while the attempt is open.
        return;
    }
    if (!FPodeEditar)
        return;
    // Declaration fields are prepared for a new operation or a saved draft; any other situation
    // was already made read-only by Abrir.
    if (dados.Id == 0 || dados.Situacao == kSituacaoRascunhoCIOT)
        PrepararCamposDeclaracao(FDependencias.TiposCarga);
}

std::int64_t TfrmCIOTCadastro::AbrirDoMDFe(QWidget* AOwner, int Numero, int Serie,
                                           const TDependenciasCIOT& Dependencias) {
    using framework::TAcaoCadastroSimples;
    framework::TPermissoesCadastroSimples permissoes;
    bool exportar = false;
    // The rights are those of the manifest menu, since this path starts there. A user without that
    // menu entry ends with both flags false and is refused below.
    const bool temMenu =
        framework::PermissoesMenuUsuario(QStringLiteral("btnMDFe"), permissoes, exportar);
    const bool podeIncluir = temMenu && permissoes.Contem(TAcaoCadastroSimples::csIncluir);
    const bool podeEditar = temMenu && permissoes.Contem(TAcaoCadastroSimples::csEditar);
    if (!podeIncluir && !podeEditar)
        throw platform::base::ERecusa(
            QString::fromUtf8("Sem permissão para preparar uma operação de transporte."));
    if (!Dependencias.Operacoes)
        throw platform::base::ERecusa(
            QString::fromUtf8("Sem permissão para preparar uma operação de transporte."));
    const int usuario = framework::UsuarioSessao().Codigo();
    // Gives either an operation already stored for the manifest, with Id above zero, or a new
    // draft with Id 0. The branches below depend on that difference.
    const TRascunhoCIOT rascunho = Dependencias.Operacoes->PrepararDoMDFe(Numero, Serie);

    // A pending attempt is dealt with before the situation is looked at, because its answer may
    // change that situation.
    if (rascunho.Id > 0 && Dependencias.Operacoes->TemTentativaPendente(rascunho.Id)) {
        if (!podeEditar)
            throw platform::base::ERecusa(QString::fromUtf8(
                "Sem permissão para consultar o retorno da operação de transporte."));
        // The second button is the default, so a careless Enter does not contact the operator. Any
        // answer but Yes returns zero and leaves the attempt pending.
        if (framework::TMensagemControl::ShowConfirmacao(
                QString::fromUtf8(
                    "Há uma tentativa pendente para este MDF-e. Consultar o retorno agora?"),
                framework::MB_DEFBUTTON2) != framework::mrYes)
            return 0;
        const TRetornoCIOT retorno =
            ConsultarRetornoCIOT(Dependencias.Envios(), rascunho.Id, usuario, podeEditar);
        // Both conditions are needed. The situation is fetched again because rascunho was read
        // before the query and may be out of date; the key is returned only if the stored
        // operation is now confirmed.
        if (retorno.Estado == TEstadoRetornoCIOT::rcConfirmado &&
            Dependencias.Operacoes->Buscar(rascunho.Id).Situacao == kSituacaoConfirmadoCIOT) {
            if (!retorno.AvisoTransportador.isEmpty())
                framework::TMensagemControl::ShowAviso(QStringLiteral("Aviso ao transportador"),
                                                       retorno.AvisoTransportador);
            return rascunho.Id;
        }
        // Every other outcome shows the message of the return and gives zero, so the caller has no
        // operation to link.
        framework::TMensagemControl::ShowInformacao(QStringLiteral("CIOT"), retorno.Mensagem);
        return 0;
    }

    // A confirmed operation needs no form: its key goes straight back, provided the user may edit.
    if (rascunho.Situacao == kSituacaoConfirmadoCIOT) {
        if (!podeEditar)
            throw platform::base::ERecusa(
                QString::fromUtf8("Sem permissão para vincular a operação de transporte."));
        return rascunho.Id;
    }

    // Saving an existing operation needs the edit right, and a new one the include right. A user
    // with include only is refused for a draft with Id 7 but accepted for one with Id 0.
    if (!(rascunho.Id > 0 ? podeEditar : podeIncluir))
        throw platform::base::ERecusa(
            QString::fromUtf8("Seu perfil não permite gravar esta operação de transporte."));
    // The unique_ptr destroys the form when this function ends, also on an exception, although it
    // has a parent; Qt removes a deleted child from its parent, so it is not deleted twice.
    auto tela = std::make_unique<TfrmCIOTCadastro>(AOwner);
    TfrmCIOTCadastro* t = tela.get();
    t->AbrirOperacao(rascunho, Dependencias, usuario, podeIncluir, podeEditar);
    t->ConfigurarAcoes(
        [t] {
            // A failed save leaves the form open with the user's data, because only a true result
            // closes it. Capturing the raw pointer works since exec returns before tela is
            // destroyed.
            if (t->PersistirRascunho())
                t->FecharCom(QDialog::Accepted);
        },
        [t] { t->FecharCom(QDialog::Rejected); });
    t->AoConfirmarDeclaracao = [t] { t->FecharCom(QDialog::Accepted); };
    t->exec();
    // The result of exec is not used: saving a draft also closes with Accepted. What counts is the
    // confirmed key held by the form, which must be read before the form is destroyed.
    return t->FOperacaoConfirmada;
}

void TfrmCIOTCadastro::CarregarConfiguracoes() {
    Configuracoes.Clear();
    if (FDependencias.Caches)
        FDependencias.Caches->ListarConfiguracoes(Configuracoes);
    // Signals stay blocked until the end of the function, so emptying and refilling the list does
    // not run the change handler on passing states.
    QSignalBlocker bloqueio(edConfiguracao);
    edConfiguracao->Limpar();
    // Without a cache to fill it, the dataset may be inactive; the combo then simply stays empty.
    if (!Configuracoes.Active())
        return;
    // The walk stops at the end of the data or as soon as a move fails, whichever comes first.
    for (bool ok = Configuracoes.First(); ok && !Configuracoes.Eof(); ok = Configuracoes.Next()) {
        // The column order is relied on elsewhere: ConfiguracaoMudou reads the channel from column
        // 1. The key travels as hidden item data.
        edConfiguracao->AdicionarLinha(
            {Configuracoes.Value(QStringLiteral("DESCRICAO")).toString(),
             Configuracoes.Value(QStringLiteral("CANAL")).toString(),
             Configuracoes.Value(QStringLiteral("AMBIENTE")).toString()},
            QVariant(Configuracoes.Value(QStringLiteral("ID_CONFIG")).toLongLong()));
    }
    // Leaves no row chosen, so the selection is made by EscolherConfiguracao alone and not by the
    // first row added.
    edConfiguracao->setCurrentIndex(-1);
}

void TfrmCIOTCadastro::CarregarMunicipios() {
    Municipios.Clear();
    if (FDependencias.Caches)
        FDependencias.Caches->ListarMunicipios(Municipios);
    // If nothing filled the dataset, its two fields are rebuilt empty, so that PreencherMunicipios
    // still finds its columns and SelecionarMunicipio can still append an unknown code.
    if (!Municipios.Active()) {
        Municipios.AddField(
            platform::db::MakeField(QStringLiteral("IBGE"), platform::db::FieldType::Integer));
        Municipios.AddField(platform::db::MakeField(QStringLiteral("MUNICIPIO"),
                                                    platform::db::FieldType::VarChar, 120));
        Municipios.Open();
    }
    PreencherMunicipios(*edMunicipioOrigem);
    PreencherMunicipios(*edMunicipioDestino);
}

void TfrmCIOTCadastro::PreencherMunicipios(platform::ui::TComboColunas& lista) {
    QSignalBlocker bloqueio(&lista);
    lista.Limpar();
    // Columns are found by name once, before the loop, so a loaded list may bring them in any
    // order.
    const int ibge = Municipios.FieldIndex(QStringLiteral("IBGE"));
    const int nome = Municipios.FieldIndex(QStringLiteral("MUNICIPIO"));
    for (int i = 0; i < Municipios.RecordCount(); ++i) {
        // The code is shown as text in the second column but stored as an int, the type
        // SelecionarMunicipio passes to findData.
        const QVariant codigo = Municipios.ValueAt(i, ibge);
        lista.AdicionarLinha({Municipios.ValueAt(i, nome).toString(), codigo.toString()},
                             codigo.toInt());
    }
    lista.setCurrentIndex(-1);
}

void TfrmCIOTCadastro::SelecionarMunicipio(platform::ui::TComboColunas& lista, int ibge) {
    // Zero stands for no municipality. The edit text is cleared as well, so that no earlier text
    // is left for MunicipioEscolhido to resolve.
    if (ibge <= 0) {
        lista.setCurrentIndex(-1);
        lista.setEditText(QString());
        return;
    }
    int linha = lista.findData(ibge);
    if (linha < 0) {
        // A code outside the list stays visible as "IBGE n".
        const QString texto = QStringLiteral("IBGE %1").arg(ibge);
        // Looked up first, so a code already added, for instance by the other field, does not
        // enter the dataset twice.
        if (!Municipios.Locate({QStringLiteral("IBGE")}, {ibge}))
            Municipios.Append({ibge, texto});
        // The row goes into both combos, not just the one being set. If origin and destination
        // share an unknown code 1234567, the first call adds "IBGE 1234567" to both and the second
        // finds it at once.
        for (auto* l : {edMunicipioOrigem, edMunicipioDestino}) {
            if (l->findData(ibge) < 0)
                l->AdicionarLinha({texto, QString::number(ibge)}, ibge);
        }
        // Searched again because linha still holds the failed result from before the row was
        // added.
        linha = lista.findData(ibge);
    }
    lista.setCurrentIndex(linha);
}

int TfrmCIOTCadastro::MunicipioEscolhido(const platform::ui::TComboColunas& lista) const {
    // The text rules, not the index: in an editable combo the user can type over a chosen row
    // while the index still points to it.
    const QString texto = lista.currentText().trimmed();
    if (texto.isEmpty())
        return 0;
    // With the text untouched the row's own code is used. This matters for municipalities of the
    // same name, where a search by text would always find the first one.
    if (lista.currentIndex() >= 0 && lista.itemText(lista.currentIndex()) == lista.currentText())
        return lista.currentData().toInt();
    // The whole text must match, but case is ignored, so "SANTOS" finds "Santos". Accents do count
    // here, unlike in the completion list. Text that matches no row gives 0, the same as an empty
    // field.
    const int linha = lista.findText(texto, Qt::MatchFixedString);
    return linha >= 0 ? lista.itemData(linha).toInt() : 0;
}

void TfrmCIOTCadastro::EscolherConfiguracao(std::int64_t chave) {
    // The keys are taken from the combo itself, so the choice can only fall on a configuration the
    // user can see.
    QList<std::int64_t> ativas;
    for (int i = 0; i < edConfiguracao->count(); ++i)
        ativas.append(edConfiguracao->itemData(i).toLongLong());
    const TEscolhaConfiguracaoCIOT e = EscolherConfiguracaoCIOT(chave, ativas);
    // A result of zero or less leaves the combo without a selection. The key is searched as
    // qlonglong, the type in which CarregarConfiguracoes stored it.
    edConfiguracao->setCurrentIndex(
        e.Configuracao > 0 ? edConfiguracao->findData(QVariant(qlonglong(e.Configuracao))) : -1);
    if (!e.Mensagem.isEmpty())
        ExibirMensagem(e.Mensagem);
}

std::int64_t TfrmCIOTCadastro::ConfiguracaoEscolhida() const {
    // Zero means that no configuration is chosen; EscolherConfiguracao treats it the same way in
    // the other direction.
    return edConfiguracao->currentIndex() >= 0 ? edConfiguracao->currentData().toLongLong() : 0;
}

void TfrmCIOTCadastro::ConfiguracaoMudou() {
    // With the declaration page prepared, its handler follows the channel (and clears what
    // belonged to the previous one).
    if (AoMudarConfiguracao) {
        AoMudarConfiguracao();
        return;
    }
    const int linha = edConfiguracao->currentIndex();
    // Without a prepared declaration page only the channel is followed; it becomes empty when no
    // row is selected, so no channel of an earlier choice remains.
    FCanalDeclaracao = linha >= 0 ? edConfiguracao->Texto(linha, 1) : QString();
}

void TfrmCIOTCadastro::Abrir(const TRascunhoCIOT& dados) {
    // Kept as the base for reading back: LerRascunho starts from this copy, which carries the key
    // and revision that a later save needs.
    FOriginal = dados;
    DefinirTitulo(kTitulo, false);
    OrigemDosDados->setText(OrigemDosDadosCIOT(dados));
    lblProdutoPredominanteOrigem->setVisible(!dados.ProdutoPredominanteOrigem.isEmpty());
    lblProdutoPredominanteOrigem->setText(QStringLiteral("Produto predominante no MDF-e: ") +
                                          dados.ProdutoPredominanteOrigem);
    MostrarValores(ValoresDoRascunhoCIOT(dados));
    EscolherConfiguracao(dados.Configuracao);
    // A saved operation past the draft stage can be looked at but not changed. A new one, with Id
    // 0, stays editable whatever its situation text says.
    if (dados.Id > 0 && dados.Situacao != kSituacaoRascunhoCIOT) {
        DefinirSomenteLeitura();
        ExibirMensagem(QString::fromUtf8("Situação da operação: ") + dados.Situacao);
    }
}

void TfrmCIOTCadastro::MostrarValores(const TValoresFichaCIOT& v) {
    edModalidade->setCurrentIndex(v.Modalidade);
    edContratante->setText(v.DocumentoContratante);
    edContratado->setText(v.DocumentoContratado);
    edContratantesAdicionais->setPlainText(v.ContratantesAdicionais);
    edRNTRC->setText(v.RNTRC);
    edPlaca->setText(v.Placa);
    edEixos->setValue(int(v.Eixos));
    SelecionarMunicipio(*edMunicipioOrigem, v.MunicipioOrigem);
    SelecionarMunicipio(*edMunicipioDestino, v.MunicipioDestino);
    edCEPOrigem->setText(v.CEPOrigem);
    edCEPDestino->setText(v.CEPDestino);
    // A value of zero means no date. It has to clear the editor, because converting it would show
    // the calendar's starting day as if it were a real one.
    for (auto [editor, valor] : {std::pair{edInicio, v.Inicio}, std::pair{edFim, v.Fim}}) {
        if (valor > 0)
            editor->DefinirDataHora(TDateTimeToDateTime(valor));
        else
            editor->Limpar();
    }
    edDistancia->setValue(v.Distancia);
    edPeso->setValue(v.Peso);
    edNaturezaCarga->setText(v.NaturezaCarga);
    edNCM->setText(v.NCM);
    edLatitudeOrigem->setText(v.LatitudeOrigem);
    edLongitudeOrigem->setText(v.LongitudeOrigem);
    edLatitudeDestino->setText(v.LatitudeDestino);
    edLongitudeDestino->setText(v.LongitudeDestino);
    edFrete->setValue(v.Frete);
    // Set as text and not by index, so a payment means outside the list is still shown; LerValores
    // reads the text back the same way.
    edMeioPagamento->setEditText(v.MeioPagamento);
    edFavorecido->setText(v.DocumentoFavorecido);
    edValorPagamento->setValue(v.ValorPagamento);
    edContrato->setText(v.Contrato);
    edValePedagio->setValue(v.ValePedagio);

    // The handler is detached while the rows are filled. Otherwise each cell written would
    // recompute the total over a half-filled grid.
    grdParcelas->AoAlterar = nullptr;
    grdParcelas->setRowCount(int(v.Parcelas.size()));
    for (int i = 0; i < v.Parcelas.size(); ++i) {
        grdParcelas->DefinirDado(i, 0, TDateTimeToDate(v.Parcelas[i].Vencimento));
        grdParcelas->DefinirDado(i, 1, v.Parcelas[i].Valor);
    }
    // Attached again once the grid is complete; the total itself is brought up to date by
    // PagamentoAPrazoMudou at the end.
    grdParcelas->AoAlterar = [this] { AtualizarTotalParcelas(); };
    // The row count is set first in each grid, which makes room for the cells and drops rows left
    // from values shown before.
    grdMotoristas->setRowCount(int(v.Motoristas.size()));
    for (int i = 0; i < v.Motoristas.size(); ++i) {
        grdMotoristas->DefinirDado(i, 0, v.Motoristas[i].CPF);
        grdMotoristas->DefinirDado(i, 1, v.Motoristas[i].Nome);
        grdMotoristas->DefinirDado(i, 2, v.Motoristas[i].CNH);
    }
    grdDocumentos->setRowCount(int(v.Documentos.size()));
    for (int i = 0; i < v.Documentos.size(); ++i) {
        grdDocumentos->DefinirDado(i, 0, v.Documentos[i].Tipo);
        grdDocumentos->DefinirDado(i, 1, v.Documentos[i].Chave);
    }
    grdImplementos->setRowCount(int(v.Implementos.size()));
    for (int i = 0; i < v.Implementos.size(); ++i) {
        const TImplementoCIOT& m = v.Implementos[i];
        grdImplementos->DefinirDado(i, 0, m.Placa);
        grdImplementos->DefinirDado(i, 1, m.Eixos);
        grdImplementos->DefinirDado(i, 2, m.UF);
        grdImplementos->DefinirDado(i, 3, m.Renavam);
        grdImplementos->DefinirDado(i, 4, m.RNTRC);
    }
    {
        // The box is set silently and its handler called once below. Relying on the signal would
        // not do: none is sent when the state does not change, yet the tab and total must still be
        // adjusted to the new values.
        QSignalBlocker bloqueio(ckPagamentoAPrazo);
        ckPagamentoAPrazo->setChecked(v.PagamentoAPrazo);
    }
    PagamentoAPrazoMudou();
}

// --- reading back ----------------------------------------------------------------------------

QList<TParcelaFichaCIOT> TfrmCIOTCadastro::ParcelasDaGrade() {
    // One entry per grid row, blank rows included. A missing or invalid date becomes 0 and a
    // missing value becomes 0, so callers get the same number of entries as rows.
    QList<TParcelaFichaCIOT> parcelas;
    for (int i = 0; i < grdParcelas->rowCount(); ++i) {
        const QDate data = grdParcelas->Dado(i, 0).toDate();
        parcelas.append(
            {data.isValid() ? DateToTDateTime(data) : 0, grdParcelas->Dado(i, 1).toDouble()});
    }
    return parcelas;
}

TValoresFichaCIOT TfrmCIOTCadastro::LerValores() {
    // Edits still open in a grid or field are completed before the first read. These two steps
    // must stay on top, or the last thing typed could be missing from the values.
    for (TGradeFichaCIOT* g : {grdParcelas, grdMotoristas, grdDocumentos, grdImplementos})
        g->PostarEdicao();
    ConcluirCampoEmDigitacao();
    TValoresFichaCIOT v;
    v.Configuracao = ConfiguracaoEscolhida();
    v.Modalidade = edModalidade->currentIndex();
    v.DocumentoContratante = edContratante->text();
    v.DocumentoContratado = edContratado->text();
    v.ContratantesAdicionais = edContratantesAdicionais->toPlainText();
    v.RNTRC = edRNTRC->text();
    v.Placa = edPlaca->text();
    v.Eixos = edEixos->value();
    // Typed text is resolved to a code here; text that matches no municipality is read as 0.
    v.MunicipioOrigem = MunicipioEscolhido(*edMunicipioOrigem);
    v.MunicipioDestino = MunicipioEscolhido(*edMunicipioDestino);
    v.CEPOrigem = edCEPOrigem->text();
    v.CEPDestino = edCEPDestino->text();
    // The counterpart of MostrarValores: an empty editor becomes 0 again, so opening and reading
    // back keeps a missing date missing.
    v.Inicio = edInicio->Vazio() ? 0 : DateTimeToTDateTime(edInicio->DataHora());
    v.Fim = edFim->Vazio() ? 0 : DateTimeToTDateTime(edFim->DataHora());
    v.Distancia = edDistancia->value();
    v.Peso = edPeso->value();
    v.NaturezaCarga = edNaturezaCarga->text();
    v.NCM = edNCM->text();
    v.LatitudeOrigem = edLatitudeOrigem->text();
    v.LongitudeOrigem = edLongitudeOrigem->text();
    v.LatitudeDestino = edLatitudeDestino->text();
    v.LongitudeDestino = edLongitudeDestino->text();
    v.Frete = edFrete->value();
    v.MeioPagamento = edMeioPagamento->currentText();
    v.DocumentoFavorecido = edFavorecido->text();
    v.ValorPagamento = edValorPagamento->value();
    v.Contrato = edContrato->text();
    v.PagamentoAPrazo = ckPagamentoAPrazo->isChecked();
    v.ValePedagio = edValePedagio->value();
    v.Parcelas = ParcelasDaGrade();
    // Columns are read by position, in the order in which MostrarValores filled them; a column
    // moved in one place must be moved in the other.
    for (int i = 0; i < grdMotoristas->rowCount(); ++i) {
        v.Motoristas.append(
            {grdMotoristas->Texto(i, 0), grdMotoristas->Texto(i, 1), grdMotoristas->Texto(i, 2)});
    }
    for (int i = 0; i < grdDocumentos->rowCount(); ++i) {
        TDocumentoViagemCIOT d;
        d.Tipo = grdDocumentos->Texto(i, 0);
        d.Chave = grdDocumentos->Texto(i, 1);
        v.Documentos.append(d);
    }
    for (int i = 0; i < grdImplementos->rowCount(); ++i) {
        TImplementoCIOT m;
        m.Placa = grdImplementos->Texto(i, 0);
        // The axle count is read as data and converted to a number, while the other columns are
        // taken as text; a blank cell gives 0.
        m.Eixos = grdImplementos->Dado(i, 1).toInt();
        m.UF = grdImplementos->Texto(i, 2);
        m.Renavam = grdImplementos->Texto(i, 3);
        m.RNTRC = grdImplementos->Texto(i, 4);
        v.Implementos.append(m);
    }
    return v;
}

TRascunhoCIOT TfrmCIOTCadastro::LerRascunho() {
    TRascunhoCIOT r = LerRascunhoCIOT(FOriginal, LerValores());
    // These fields are read only once the declaration page has been prepared. Before that the
    // draft keeps what LerRascunhoCIOT returned for them.
    if (FDeclaracaoPreparada) {
        const bool anttEFrete = FCanalDeclaracao == kCanalANTT || FCanalDeclaracao == kCanalEFrete;
        // The recipient is replaced only for the two channels that use this field; for any other
        // channel the value already in the draft is kept, not erased.
        if (anttEFrete)
            r.DocumentoDestinatario = NormalizarDocumentoCIOT(edDestinatario->text());
        // Unlike the recipient, these two are emptied when the channel does not use them. EFRETE
        // fills both, ANTT fills the payment reference and blanks the travel document, and PAMCARD
        // blanks both.
        r.ReferenciaPagamento = anttEFrete ? edCodigoPagamento->text().trimmed() : QString();
        r.DocumentoViagemEFrete =
            FCanalDeclaracao == kCanalEFrete ? edReferencia->text().trimmed() : QString();
    }
    return r;
}

// --- saving ----------------------------------------------------------------------------------

bool TfrmCIOTCadastro::PersistirRascunho() {
    // Declared outside the try block so that the argument handler can still inspect it. If reading
    // the screen itself fails, it is an empty draft.
    TRascunhoCIOT dados;
    try {
        dados = LerRascunho();
        // The right depends on whether the record exists: editing for a saved one, including for a
        // new one.
        const bool pode = dados.Id > 0 ? FPodeEditar : FPodeIncluir;
        if (!FDependencias.Gravacao)
            throw framework::EArgumentException(
                QStringLiteral("Sem permissão para gravar a operação de transporte."));
        const TRascunhoCIOTGravado gravado =
            GravarRascunhoCIOT(*FDependencias.Gravacao, dados, FUsuario, pode);
        // After the first save a new draft has a key, and the next save goes through FOriginal and
        // updates that record with its current revision. Without this a second save would start
        // again from Id 0.
        FOriginal.Id = gravado.Id;
        FOriginal.Revisao = gravado.Revisao;
        return true;
    } catch (const EGravacaoCIOTIndeterminada& e) {
        // The outcome of the write is unknown here, so saving and declaring are switched off:
        // repeating the save could store the operation twice.
        BloquearGravacao();
        AvisarValidacao(e.Mensagem());
    } catch (const framework::EArgumentException& e) {
        AvisarValidacao(e.Mensagem());
        // The message comes first and the focus after it, so the user returns from the dialog to
        // the field to be filled.
        FocarCampoInicialPendente(dados);
    } catch (const std::exception& e) {
        AvisarValidacao(Mensagem(e));
    }
    // Reached after any of the handled failures, each of which has already shown its message.
    // Callers only need to leave the form open.
    return false;
}

void TfrmCIOTCadastro::FocarCampoInicialPendente(const TRascunhoCIOT& dados) {
    // Only the first pending field is focused. With none pending the refusal had another cause,
    // and the focus stays where it is.
    const QList<TCampoInicialRascunhoCIOT> pendentes = CamposIniciaisPendentesCIOT(dados);
    if (pendentes.isEmpty())
        return;
    switch (pendentes.first()) {
        case TCampoInicialRascunhoCIOT::ciCanal:
            // The page is brought forward before the focus is set, because a field on a hidden tab
            // cannot take it.
            MostrarPagina(tbsIdentificacao);
            edConfiguracao->setFocus();
            break;
        case TCampoInicialRascunhoCIOT::ciModalidade:
            MostrarPagina(tbsIdentificacao);
            edModalidade->setFocus();
            break;
        case TCampoInicialRascunhoCIOT::ciFimPrevisto:
            MostrarPagina(tbsRota);
            edFim->setFocus();
            break;
    }
}

void TfrmCIOTCadastro::MostrarPagina(QWidget* pagina) {
    pgCIOT->setCurrentWidget(pagina);
}

// --- states ----------------------------------------------------------------------------------

void TfrmCIOTCadastro::BloquearGravacao() {
    // Only the buttons are disabled. The fields stay as they are, so what was typed can still be
    // read and copied, unlike in DefinirSomenteLeitura.
    btConfirma->setEnabled(false);
    btDeclararANTT->setEnabled(false);
    btDeclararPamcard->setEnabled(false);
}

void TfrmCIOTCadastro::DefinirSomenteLeitura() {
    FSomenteLeitura = true;
    btConfirma->setEnabled(false);
    btDeclararANTT->setEnabled(false);
    btDeclararPamcard->setEnabled(false);
    // Field panels are disabled as a whole, while the grids below are switched to read-only
    // instead, which is a separate state of their own.
    for (QWidget* p : {pnIdentificacao, pnRota, pnFrete, CamposANTT, CamposPamcard})
        p->setEnabled(false);
    for (TGradeFichaCIOT* g : {grdParcelas, grdMotoristas, grdDocumentos, grdImplementos})
        g->DefinirSomenteLeitura(true);
    btCancela->setText(QStringLiteral("Voltar"));
}

void TfrmCIOTCadastro::PagamentoAPrazoMudou() {
    const bool prazo = ckPagamentoAPrazo->isChecked();
    // Cash and term payment exclude each other on screen: with the box ticked the instalments tab
    // and their total are shown, otherwise the single payment value.
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsParcelas), prazo);
    edValorPagamento->setVisible(!prazo);
    edTotalParcelas->setVisible(prazo);
    lbValorPagamento->setText(prazo ? kTotalParcelas : kValorPagamento);
    // The label serves both editors, so its buddy has to follow the visible one, or its shortcut
    // would lead to a hidden field.
    lbValorPagamento->setBuddy(prazo ? static_cast<QWidget*>(edTotalParcelas) : edValorPagamento);
    // Called last, because edits made while the box was unticked did not update the total.
    AtualizarTotalParcelas();
}

void TfrmCIOTCadastro::AtualizarTotalParcelas() {
    // The total is hidden for cash payment, so it is left alone until PagamentoAPrazoMudou asks
    // for it again.
    if (!ckPagamentoAPrazo->isChecked())
        return;
    QList<TParcelaCIOT> parcelas;
    // Each value is turned into currency before the sum, so the addition runs on money amounts and
    // not on raw doubles. Three instalments of 33,33 give 99,99.
    for (const TParcelaFichaCIOT& p : ParcelasDaGrade())
        parcelas.append({p.Vencimento, MoedaDoEditorCIOT(p.Valor)});
    edTotalParcelas->setValue(SomarParcelasCIOT(parcelas).ToDouble());
}

}  // namespace transport
