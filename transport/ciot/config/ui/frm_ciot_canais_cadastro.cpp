/*
 * Edits the CIOT channels in a memory table, Rascunho, and saves them together. Abrir loads the
 * table and keeps the stored list as the originals; user input goes through Alterar into the
 * current row, and dsRascunhoDataChange refreshes the editors from it. The grid is a copy of the
 * table in which row i shows record i. FAtualizando is on while the code fills widgets, so that
 * their signals are not taken for user input. GravarConfiguracao posts the open row, passes the
 * originals and the edited rows to GravarCanaisCIOT, and loads again. Abrir must therefore come
 * before a save.
 */
#include "transport/ciot/config/ui/frm_ciot_canais_cadastro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dfe/empresa/core/consulta_certificados_nfe.h"
#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/security/core/dfe_ssl.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "transport/ciot/config/core/editores_canal_ciot.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"

namespace transport {

namespace {

using platform::db::FieldType;
using platform::db::MakeField;
using platform::db::MemoryTable;

// These names must match the fields made in CriarTabela, as values are written and read by name.
const QString kId = QStringLiteral("ID_CONFIG");
const QString kEscopo = QStringLiteral("ESCOPO_CONTA");
const QString kCredencial = QStringLiteral("REF_CREDENCIAL");
const QString kAtiva = QStringLiteral("ATIVA");
const QString kCanal = QStringLiteral("CANAL");
const QString kMatriz = QStringLiteral("MATRIZ_UNIDADE");
const QString kIntegrador = QStringLiteral("IDENTIFICADOR_INTEGRADOR");

// The reverse of Digitado: null becomes an empty text for the editors, the grid and the saved
// rows.
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// A typed text: empty is null (no value).
QVariant Digitado(const QString& t) {
    // The null matters for the credential, since the remove button is enabled by a null test and
    // not by an empty text.
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// The widget with its object name.
template <class W>
W* Nomeado(W* w, const char* nome) {
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// A line edit of the form with its name and length, the label's buddy.
QLineEdit* NovoEditor(QWidget* pai, const QString& nome, int tamanho, QLabel* rotulo) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    // The lengths passed in equal those of the fields in CriarTabela, 128 for the credential and
    // 80 for the others, so typed text fits the table.
    e->setMaxLength(tamanho);
    rotulo->setBuddy(e);
    return e;
}

}  // namespace

// Builds and connects the widgets and leaves an empty table; nothing is read from the store until
// Abrir.
TfrmCIOTCanaisCadastro::TfrmCIOTCanaisCadastro(QWidget* parent) : TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmCIOTCanaisCadastro"));
    SetTudoMaisculo(false);
    setWindowTitle(QStringLiteral("Configuração de CIOT"));
    lbDescTela->setText(QStringLiteral("Configuração de CIOT"));
    btConfirma->setText(QStringLiteral("Salvar"));

    auto* corpo = new QVBoxLayout(pnCorpo);
    lbEmpresa = new QLabel(pnCorpo);
    lbEmpresa->setObjectName(QStringLiteral("lbEmpresa"));
    QFont negrito = lbEmpresa->font();
    negrito.setBold(true);
    lbEmpresa->setFont(negrito);
    corpo->addWidget(lbEmpresa);

    auto* grade = new QGridLayout;
    corpo->addLayout(grade);
    auto* lbCanal = new QLabel(QStringLiteral("Canal de homologação"), pnCorpo);
    edCanal = new QComboBox(pnCorpo);
    edCanal->setObjectName(QStringLiteral("edCanal"));
    // The caption is only for display. The item data is the channel code written to the row and
    // searched for when a row is shown.
    edCanal->addItem(QStringLiteral("ANTT direta"), kCanalANTT);
    edCanal->addItem(QStringLiteral("eFrete"), kCanalEFrete);
    edCanal->addItem(QStringLiteral("Pamcard"), kCanalPamcard);
    edCanal->setCurrentIndex(-1);
    lbCanal->setBuddy(edCanal);
    grade->addWidget(lbCanal, 0, 0);
    grade->addWidget(edCanal, 1, 0);

    auto* lbEscopo = new QLabel(QStringLiteral("Identificação da conta"), pnCorpo);
    edEscopo = NovoEditor(pnCorpo, QStringLiteral("edEscopo"), 80, lbEscopo);
    ckAtiva = Nomeado(new QCheckBox(QStringLiteral("Canal ativo"), pnCorpo), "ckAtiva");
    NovoCanal = Nomeado(new QPushButton(QStringLiteral("Novo canal"), pnCorpo), "NovoCanal");
    grade->addWidget(lbEscopo, 2, 0);
    grade->addWidget(edEscopo, 3, 0);
    grade->addWidget(ckAtiva, 3, 1);
    grade->addWidget(NovoCanal, 3, 2);

    lbCertificado = new QLabel(pnCorpo);
    lbCertificado->setObjectName(QStringLiteral("lbCertificado"));
    edCertificado = NovoEditor(pnCorpo, QStringLiteral("edCertificado"), 128, lbCertificado);
    SelecionarCertificado =
        Nomeado(new QPushButton(QStringLiteral("Selecionar certificado"), pnCorpo),
                "SelecionarCertificado");
    LimparCertificado = Nomeado(new QPushButton(QStringLiteral("Remover certificado"), pnCorpo),
                                "LimparCertificado");
    grade->addWidget(lbCertificado, 4, 0);
    grade->addWidget(edCertificado, 5, 0);
    grade->addWidget(SelecionarCertificado, 5, 1);
    grade->addWidget(LimparCertificado, 5, 2);

    lbMatriz = new QLabel(QStringLiteral("Matriz ou unidade"), pnCorpo);
    lbMatriz->setObjectName(QStringLiteral("lbMatriz"));
    edMatriz = NovoEditor(pnCorpo, QStringLiteral("edMatriz"), 80, lbMatriz);
    lbIntegrador = new QLabel(QStringLiteral("Identificador do integrador"), pnCorpo);
    lbIntegrador->setObjectName(QStringLiteral("lbIntegrador"));
    edIntegrador = NovoEditor(pnCorpo, QStringLiteral("edIntegrador"), 80, lbIntegrador);
    grade->addWidget(lbMatriz, 6, 0);
    grade->addWidget(edMatriz, 7, 0);
    grade->addWidget(lbIntegrador, 8, 0);
    grade->addWidget(edIntegrador, 9, 0);
    grade->setColumnStretch(0, 1);

    // PreencherGrade and AtualizarLinhaGrade address these columns by number: channel, account,
    // active, credential.
    Canais = new QTableWidget(0, 4, pnCorpo);
    Canais->setObjectName(QStringLiteral("Canais"));
    Canais->setHorizontalHeaderLabels(
        {QStringLiteral("Canal"), QStringLiteral("Identificação da conta"), QStringLiteral("Ativo"),
         QStringLiteral("Referência da credencial")});
    // The grid only selects rows; values change through the editors, so Alterar sees each change.
    Canais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Canais->setSelectionBehavior(QAbstractItemView::SelectRows);
    Canais->setSelectionMode(QAbstractItemView::SingleSelection);
    Canais->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Canais->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    Canais->verticalHeader()->hide();
    Canais->setMinimumHeight(160);
    corpo->addWidget(Canais, 1);
    pnCorpo->setMinimumWidth(760);

    // The pairs form one chain, so a new editor has to be linked between two neighbours.
    setTabOrder(edCanal, edEscopo);
    setTabOrder(edEscopo, ckAtiva);
    setTabOrder(ckAtiva, NovoCanal);
    setTabOrder(NovoCanal, edCertificado);
    setTabOrder(edCertificado, SelecionarCertificado);
    setTabOrder(SelecionarCertificado, LimparCertificado);
    setTabOrder(LimparCertificado, edMatriz);
    setTabOrder(edMatriz, edIntegrador);
    setTabOrder(edIntegrador, Canais);

    // Unlike currentIndexChanged, activated comes only from a user's choice, so showing another
    // row does not write to it.
    connect(edCanal, &QComboBox::activated, this, [this](int i) {
        if (!FAtualizando && i >= 0)
            Alterar(kCanal, edCanal->itemData(i));
    });
    // textEdited is not emitted by setText, so refreshing the editor does not mark the row as
    // changed.
    connect(edEscopo, &QLineEdit::textEdited, this,
            [this](const QString& t) { Alterar(kEscopo, Digitado(t)); });
    connect(edCertificado, &QLineEdit::textEdited, this,
            [this](const QString& t) { Alterar(kCredencial, Digitado(t)); });
    connect(edMatriz, &QLineEdit::textEdited, this,
            [this](const QString& t) { Alterar(kMatriz, Digitado(t)); });
    connect(edIntegrador, &QLineEdit::textEdited, this,
            [this](const QString& t) { Alterar(kIntegrador, Digitado(t)); });
    // toggled is also emitted by setChecked, which makes the FAtualizando test necessary: showing
    // an active row would otherwise count as an edit.
    connect(ckAtiva, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!FAtualizando)
            Alterar(kAtiva, marcado);
    });
    connect(NovoCanal, &QPushButton::clicked, this, &TfrmCIOTCanaisCadastro::NovoCanalClick);
    connect(SelecionarCertificado, &QPushButton::clicked, this,
            &TfrmCIOTCanaisCadastro::SelecionarCertificadoClick);
    connect(LimparCertificado, &QPushButton::clicked, this,
            &TfrmCIOTCanaisCadastro::LimparCertificadoClick);
    // Also emitted when only the column changes; LinhaDaGradeMudou ignores that case.
    connect(Canais, &QTableWidget::currentCellChanged, this,
            [this](int linha, int, int, int) { LinhaDaGradeMudou(linha); });

    // The default source of certificates, held in a function member so that it can be replaced.
    // The SSL object is set up at the first use and kept by the form, so it stays alive while the
    // picker uses the query, and later uses do not read the settings again.
    ConsultaCertificados = [this]() -> std::unique_ptr<dfe::IConsultaCertificadosNFe> {
        if (!FSSL) {
            FSSL = std::make_unique<dfe::TDFeSSL>();
            FSSL->SetSSLCryptLib(dfe::TSSLCryptLib::cryWinCrypt);
            const framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
            FSSL->PastaCertificados = ini.PastaCertificados().trimmed();
            FSSL->ModuloPKCS11 = ini.ModuloPKCS11().trimmed();
            // The company's A1 files open with the password of its NF-e configuration.
            try {
                const auto nfe =
                    dfe::LerConfiguracaoNFe(framework::kDefinicaoConexao, dfe::ChaveSenhasNFe());
                if (nfe)
                    dfe::AplicarSenhaCertificado(*nfe, *FSSL);
            } catch (const std::exception&) {
                // Unreadable: the token's certificates and unprotected files are still listed.
            }
        }
        return std::make_unique<dfe::TConsultaCertificadosNFeFx>(*FSSL);
    };

    // Opens the table without rows and then refreshes, so the form starts with the editors in
    // their no-row state.
    CriarTabela();
    dsRascunhoDataChange();
}

TfrmCIOTCanaisCadastro::~TfrmCIOTCanaisCadastro() = default;

// Focus goes to the first usable widget. A new row gives the channel, a stored row the account
// because its channel is disabled, and an empty list the new channel button because the account is
// disabled too.
void TfrmCIOTCanaisCadastro::showEvent(QShowEvent* evento) {
    TfrmBasicaBranco::showEvent(evento);
    for (QWidget* w : {static_cast<QWidget*>(edCanal), static_cast<QWidget*>(edEscopo),
                       static_cast<QWidget*>(NovoCanal)}) {
        if (w->isEnabled() && w->isVisible()) {
            w->setFocus();
            break;
        }
    }
}

// Clears first because each load calls it again. Abrir and NovoCanalClick append values by
// position, so the order of the fields here must match their lists.
void TfrmCIOTCanaisCadastro::CriarTabela() {
    Rascunho.Clear();
    Rascunho.AddField(MakeField(kId, FieldType::BigInt));
    Rascunho.AddField(MakeField(kEscopo, FieldType::VarChar, 80));
    Rascunho.AddField(MakeField(kCredencial, FieldType::VarChar, 128));
    Rascunho.AddField(MakeField(kAtiva, FieldType::Boolean));
    Rascunho.AddField(MakeField(kCanal, FieldType::VarChar, 12));
    Rascunho.AddField(MakeField(kMatriz, FieldType::VarChar, 80));
    Rascunho.AddField(MakeField(kIntegrador, FieldType::VarChar, 80));
    Rascunho.Open();
}

// Loads the company and the channels and drops whatever was being edited. It is also the reload
// after a save, so it resets the temporary keys and the change flags along with the table.
void TfrmCIOTCanaisCadastro::Abrir(std::shared_ptr<IConsultaCanaisCIOT> consulta,
                                   std::shared_ptr<IGravacaoCanalCIOT> gravacao) {
    // The pointers are taken by value, so DescartarAlteracoes can pass these same members without
    // losing them in the moves.
    FConsulta = std::move(consulta);
    FGravacao = std::move(gravacao);
    FEmpresa = FConsulta->Empresa();
    // Kept as loaded, because the repository refuses a stored row that no longer equals its
    // original.
    FOriginais = FConsulta->Listar();
    FUltimoIdTemporario = 0;
    lbEmpresa->setText(QStringLiteral("%1 (%2)").arg(FEmpresa.RazaoSocial, FEmpresa.CNPJ));
    CriarTabela();
    for (const TConfiguracaoCanalCIOT& c : FOriginais) {
        Rascunho.Append({QVariant::fromValue<qint64>(c.Id), Digitado(c.Escopo),
                         Digitado(c.ReferenciaCredencial), c.Ativa, Digitado(c.Canal),
                         Digitado(c.MatrizUnidade), Digitado(c.Integrador)});
    }
    // The loaded rows are no changes.
    FAlteracoesPendentes = false;
    FLinhaModificada = false;
    Rascunho.First();
    PreencherGrade();
}

// The one way in for edits from the editors and the certificate buttons: writes the value to the
// current row, then updates its grid cells and the editors that depend on it.
void TfrmCIOTCanaisCadastro::Alterar(const QString& campo, const QVariant& valor) {
    if (FAtualizando || Rascunho.RecNo() < 0)
        return;
    // The first change opens the row; later ones continue in the same edit until PostarLinha
    // closes it.
    if (Rascunho.State() == MemoryTable::RowState::Browse)
        Rascunho.Edit();
    Rascunho.SetValue(campo, valor);
    FLinhaModificada = true;
    AtualizarLinhaGrade();
    // A new channel can show or hide editors and a new credential can enable the remove button, so
    // the state is worked out after each change.
    dsRascunhoDataChange();
}

// Closes the open row and turns its change mark into the form's. A row already in Browse has
// nothing to post, so calling this again is harmless.
void TfrmCIOTCanaisCadastro::PostarLinha() {
    if (Rascunho.State() == MemoryTable::RowState::Browse)
        return;
    Rascunho.Post();
    // A row that was opened but not changed does not count as a pending change.
    if (FLinhaModificada)
        FAlteracoesPendentes = true;
    FLinhaModificada = false;
}

// Counts posted changes and also the open row, so text still being typed is noticed before the row
// is posted.
bool TfrmCIOTCanaisCadastro::AlteracoesEmCache() const {
    return FAlteracoesPendentes ||
           (Rascunho.State() != MemoryTable::RowState::Browse && FLinhaModificada);
}

// Only the type for a lost commit answer means doubt; refusals and other errors give false.
bool TfrmCIOTCanaisCadastro::FalhaDeixaGravacaoEmDuvida(const std::exception& erro) const {
    return dynamic_cast<const EGravacaoCanalCIOTIndeterminada*>(&erro) != nullptr;
}

// Posts the open row first, so its change mark is not carried over to the new one.
void TfrmCIOTCanaisCadastro::NovoCanalClick() {
    PostarLinha();
    // Counts down from zero, so new rows get -1, -2 and so on. The keys stay distinct, and being
    // below zero marks the rows as not stored and leaves their channel editable.
    --FUltimoIdTemporario;
    // Values follow the field order of CriarTabela. The row starts inactive, on the ANTT channel
    // and without a credential.
    Rascunho.Append({QVariant::fromValue<qint64>(FUltimoIdTemporario), QVariant(), QVariant(),
                     false, kCanalANTT, QVariant(), QVariant()});
    // The new row counts as a change even if nothing is typed into it.
    FAlteracoesPendentes = true;
    // The number of rows changed, so the grid is filled again; AtualizarLinhaGrade only writes to
    // existing cells.
    PreencherGrade();
    edEscopo->setFocus();
}

void TfrmCIOTCanaisCadastro::SelecionarCertificadoClick() {
    if (!SelecionarCertificado->isEnabled() || Rascunho.RecNo() < 0)
        return;
    // With a CNPJ of the wrong length no certificate could be matched properly, so the warning
    // comes before certificates are looked up.
    if (!CNPJEmpresaValidoParaCertificadoCIOT(FEmpresa.CNPJ)) {
        framework::TMensagemControl::ShowAviso(kTituloCertificadoCIOT,
                                               kMensagemCNPJEmpresaCertificadoCIOT);
        return;
    }
    // The filter captures its own copy, so it does not depend on the form's company data while the
    // picker is open.
    const QString cnpj = FEmpresa.CNPJ;
    std::unique_ptr<dfe::IConsultaCertificadosNFe> consulta = ConsultaCertificados();
    const QString serie = dfe::TfrmNFEletronicaSelecionarCertificado::SelecionarCertificado(
        this, *consulta,
        [cnpj](const dfe::TCertificadoNFe& c) { return CertificadoDaEmpresaCIOT(cnpj, c.CNPJ); },
        ExibirSeletor);
    // An empty serial number means nothing was chosen, and the current credential stays.
    if (serie.isEmpty())
        return;
    Alterar(kCredencial, serie);
}

void TfrmCIOTCanaisCadastro::LimparCertificadoClick() {
    if (!LimparCertificado->isEnabled() || Rascunho.RecNo() < 0)
        return;
    // Null and not an empty text, so the refresh inside Alterar disables the remove button.
    Alterar(kCredencial, QVariant());
}

// Brings the editors in line with the current row. EstadoEditoresCanalCIOT decides what is shown
// and enabled, and the values are then copied from the table, or blanked when there is no row.
void TfrmCIOTCanaisCadastro::dsRascunhoDataChange() {
    const bool existe = Rascunho.Active() && Rascunho.RecNo() >= 0;
    const TEstadoEditoresCanalCIOT e =
        EstadoEditoresCanalCIOT(existe, existe ? Rascunho.Value(kId).toLongLong() : 0,
                                existe ? Texto(Rascunho.Value(kCanal)) : QString(),
                                !existe || Rascunho.Value(kCredencial).isNull());
    // The earlier value is put back at the end instead of false, so a call from inside another
    // guarded update does not lift that guard.
    const bool antes = FAtualizando;
    FAtualizando = true;
    // A read-only combo: it keeps showing its value but cannot be changed.
    edCanal->setEnabled(!e.CanalSomenteLeitura);
    ckAtiva->setEnabled(e.AtivaHabilitada);
    SelecionarCertificado->setVisible(e.SelecionarCertificadoVisivel);
    SelecionarCertificado->setEnabled(e.SelecionarCertificadoHabilitado);
    LimparCertificado->setVisible(e.LimparCertificadoVisivel);
    LimparCertificado->setEnabled(e.LimparCertificadoHabilitado);
    edCertificado->setReadOnly(e.CertificadoSomenteLeitura);
    lbCertificado->setText(e.LegendaCertificado);
    lbMatriz->setVisible(e.MatrizVisivel);
    edMatriz->setVisible(e.MatrizVisivel);
    lbMatriz->setText(e.LegendaMatriz);
    lbIntegrador->setVisible(e.IntegradorVisivel);
    edIntegrador->setVisible(e.IntegradorVisivel);
    // The credential is shown for every channel, so this depends only on there being a row; the
    // channel changes its caption and whether it can be typed.
    lbCertificado->setVisible(existe);
    edCertificado->setVisible(existe);
    edEscopo->setEnabled(existe);

    // A channel not in the list is not found, which gives -1 and leaves the combo blank.
    edCanal->setCurrentIndex(existe ? edCanal->findData(Texto(Rascunho.Value(kCanal))) : -1);
    auto texto = [](QLineEdit* ed, const QString& t) {
        // This runs on each keystroke through Alterar, and setText moves the cursor to the end.
        // Skipping equal text keeps the cursor where the user is typing.
        if (ed->text() != t)
            ed->setText(t);
    };
    texto(edEscopo, existe ? Texto(Rascunho.Value(kEscopo)) : QString());
    texto(edCertificado, existe ? Texto(Rascunho.Value(kCredencial)) : QString());
    texto(edMatriz, existe ? Texto(Rascunho.Value(kMatriz)) : QString());
    texto(edIntegrador, existe ? Texto(Rascunho.Value(kIntegrador)) : QString());
    ckAtiva->setChecked(existe && Rascunho.Value(kAtiva).toBool());
    FAtualizando = antes;
}

// Rebuilds the whole grid from the table and selects the table's current row. Needed when the
// number of rows may have changed; a single edit uses AtualizarLinhaGrade.
void TfrmCIOTCanaisCadastro::PreencherGrade() {
    const bool antes = FAtualizando;
    // Changing the row count or the current cell emits currentCellChanged, which would otherwise
    // post and move the row being shown.
    FAtualizando = true;
    const int atual = Rascunho.RecNo();
    Canais->setRowCount(Rascunho.RecordCount());
    for (int i = 0; i < Rascunho.RecordCount(); ++i) {
        auto item = [&](int coluna, const QString& t) {
            // The grid takes ownership of the item in setItem and deletes the one it replaces.
            auto* it = new QTableWidgetItem(t);
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            Canais->setItem(i, coluna, it);
        };
        const auto valor = [&](const QString& f) {
            return Rascunho.ValueAt(i, Rascunho.FieldIndex(f));
        };
        item(0, Texto(valor(kCanal)));
        item(1, Texto(valor(kEscopo)));
        item(2, valor(kAtiva).toBool() ? QStringLiteral("Sim") : QStringLiteral("Não"));
        item(3, Texto(valor(kCredencial)));
    }
    if (atual >= 0)
        Canais->setCurrentCell(atual, 0);
    // Lifted before the refresh, which sets the guard again for itself.
    FAtualizando = antes;
    dsRascunhoDataChange();
}

// Rewrites only the current row's cells, so the selection does not move during typing. The items
// exist because PreencherGrade made them.
void TfrmCIOTCanaisCadastro::AtualizarLinhaGrade() {
    const int i = Rascunho.RecNo();
    if (i < 0 || i >= Canais->rowCount())
        return;
    Canais->item(i, 0)->setText(Texto(Rascunho.Value(kCanal)));
    Canais->item(i, 1)->setText(Texto(Rascunho.Value(kEscopo)));
    Canais->item(i, 2)->setText(Rascunho.Value(kAtiva).toBool() ? QStringLiteral("Sim")
                                                                : QStringLiteral("Não"));
    Canais->item(i, 3)->setText(Texto(Rascunho.Value(kCredencial)));
}

// Moves the table to the row chosen in the grid. The same row is ignored, so changing column does
// not close an edit in progress.
void TfrmCIOTCanaisCadastro::LinhaDaGradeMudou(int linha) {
    if (FAtualizando || linha < 0 || linha == Rascunho.RecNo())
        return;
    // Must come before MoveTo, so that the change mark is recorded for the row being left.
    PostarLinha();
    Rascunho.MoveTo(linha);
    dsRascunhoDataChange();
}

// Passes the whole table on, changed rows or not, beside the list as loaded. Errors go to the
// caller as exceptions, which is why GravarConfiguracao catches them.
void TfrmCIOTCanaisCadastro::GravarNaCentral(bool) {
    PostarLinha();
    QList<TConfiguracaoCanalCIOT> editados;
    // Remembered so that the user is left on the same row after the rows are collected.
    const int atual = Rascunho.RecNo();
    setUpdatesEnabled(false);
    for (int i = 0; i < Rascunho.RecordCount(); ++i) {
        const auto valor = [&](const QString& f) {
            return Rascunho.ValueAt(i, Rascunho.FieldIndex(f));
        };
        TConfiguracaoCanalCIOT c;
        // Temporary keys go along as they are; zero or below tells the repository to insert.
        c.Id = valor(kId).toLongLong();
        c.Escopo = Texto(valor(kEscopo));
        c.Canal = Texto(valor(kCanal));
        c.ReferenciaCredencial = Texto(valor(kCredencial));
        c.MatrizUnidade = Texto(valor(kMatriz));
        c.Integrador = Texto(valor(kIntegrador));
        c.Ativa = valor(kAtiva).toBool();
        editados.append(c);
    }
    if (atual >= 0)
        Rascunho.MoveTo(atual);
    setUpdatesEnabled(true);
    GravarCanaisCIOT(*FGravacao, FOriginais, editados);
}

// A text that changes when the rows' contents change, for comparing two moments of the form. It
// includes the open row's values and the temporary keys.
QString TfrmCIOTCanaisCadastro::AssinaturaDados() const {
    QString r;
    for (int i = 0; i < Rascunho.RecordCount(); ++i) {
        for (int f = 0; f < Rascunho.FieldCount(); ++f) {
            const QString t = Texto(Rascunho.ValueAt(i, f));
            // The length in front keeps field limits apart: "ab" and "c" give 2:ab1:c, while "a"
            // and "bc" give 1:a2:bc. Null and empty both give 0: and so count as equal.
            r += QString::number(t.size()) + QLatin1Char(':') + t;
        }
    }
    return r;
}

// On failure the message is shown and the edits stay in the table, because the reload happens only
// after a successful save.
bool TfrmCIOTCanaisCadastro::GravarConfiguracao() {
    try {
        GravarNaCentral(false);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(QString::fromUtf8(e.what()));
        return false;
    }
    // The stored list is read again, so that a later save compares with what is stored and
    // the new rows are not inserted twice.
    DescartarAlteracoes();
    return true;
}

// Reloads from the store through the same interfaces. Before the first Abrir there is nothing to
// reload and the call does nothing.
void TfrmCIOTCanaisCadastro::DescartarAlteracoes() {
    if (FConsulta)
        Abrir(FConsulta, FGravacao);
}

// Loads through the function set at registration; a form created without it waits for a direct
// call to Abrir.
void TfrmCIOTCanaisCadastro::PrepararNaCentral() {
    if (AbrirNaCentral)
        AbrirNaCentral(*this);
}

// Registers how to create the form, not a form. The lambdas hold their own copies of compor
// because they run after this call has returned.
void RegistrarEditorCanaisCIOT(framework::TRegistroEditoresConfiguracao& registro,
                               std::function<TInterfacesCanaisCIOT()> compor) {
    registro.Registrar(framework::TEditor::edCIOT,
                       [compor](QWidget* dono) -> std::unique_ptr<QWidget> {
                           auto janela = std::make_unique<TfrmCIOTCanaisCadastro>(dono);
                           // The interfaces are composed when the form is prepared, so creating
                           // the window does not yet read the database.
                           janela->AbrirNaCentral = [compor](TfrmCIOTCanaisCadastro& j) {
                               TInterfacesCanaisCIOT i = compor();
                               j.Abrir(std::move(i.Consulta), std::move(i.Gravacao));
                           };
                           return janela;
                       });
}

}  // namespace transport
