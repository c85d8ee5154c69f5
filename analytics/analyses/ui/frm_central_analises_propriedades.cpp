/*
 * Runs the dialog that shares a view's definition with other users and shows its past revisions.
 * Configurar must be called first: it stores the view, the rights and the repository, then fills
 * the two pages. The combo boxes and the list work by position, so their rows have to stay in step
 * with FDestinatarios, FRevisoes and kPapeis. Sharing is written to the repository at once, while
 * copying a revision just prepares FCopia and closes the dialog with accept, leaving the caller to
 * fetch it through Copia.
 */
#include "analytics/analyses/ui/frm_central_analises_propriedades.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "analytics/analyses/core/catalogo_analise.h"
#include "analytics/analyses/core/validacao_analise.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/report/display_format.h"

namespace analytics {
namespace {

// For literals with accented characters, which are stored as UTF-8; plain ASCII texts use
// QStringLiteral directly.
QString U(const char* t) {
    return QString::fromUtf8(t);
}

// Role codes in the same order as the entries of cbPapel: 0 is no access (empty), 1 is "C" for
// consulting, 2 is "E" for editing. The index is used in both directions, so a change to one list
// needs the same change in the other.
const QStringList kPapeis = {QString(), QStringLiteral("C"), QStringLiteral("E")};

}  // namespace

TfrmCentralAnalisesPropriedades::TfrmCentralAnalisesPropriedades(QWidget* parent)
    : TfrmBasico(parent) {
    setObjectName(QStringLiteral("TfrmCentralAnalisesPropriedades"));
    setWindowTitle(U("Propriedades da visão"));
    resize(700, 470);
    auto* v = new QVBoxLayout(this);
    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    tabAcesso = new QWidget(Paginas);
    tabAcesso->setObjectName(QStringLiteral("tabAcesso"));
    auto* acesso = new QVBoxLayout(tabAcesso);
    cbUsuario = new QComboBox(tabAcesso);
    cbUsuario->setObjectName(QStringLiteral("cbUsuario"));
    cbPapel = new QComboBox(tabAcesso);
    cbPapel->setObjectName(QStringLiteral("cbPapel"));
    cbPapel->addItems(
        {U("Sem acesso / revogar"), QStringLiteral("Consultar"), U("Editar definição")});
    btAplicarAcesso = new QPushButton(QStringLiteral("Aplicar acesso"), tabAcesso);
    btAplicarAcesso->setObjectName(QStringLiteral("btAplicarAcesso"));
    // Without this, a push button in a dialog can be pressed by the Enter key while another field
    // has the focus, which here would change someone's access.
    btAplicarAcesso->setAutoDefault(false);
    lbOrientacao = new QLabel(
        U("Compartilhar a definição não concede acesso aos dados, custos, detalhes ou arquivos. "
          "Somente o proprietário pode alterar o compartilhamento."),
        tabAcesso);
    lbOrientacao->setObjectName(QStringLiteral("lbOrientacao"));
    lbOrientacao->setWordWrap(true);
    const auto rotulo = [](const char* t, QWidget* campo, QWidget* pai) {
        auto* l = new QLabel(U(t), pai);
        l->setBuddy(campo);
        return l;
    };
    acesso->addWidget(rotulo("Usuário", cbUsuario, tabAcesso));
    acesso->addWidget(cbUsuario);
    acesso->addWidget(rotulo("Permissão sobre a definição", cbPapel, tabAcesso));
    acesso->addWidget(cbPapel);
    acesso->addWidget(btAplicarAcesso, 0, Qt::AlignLeft);
    acesso->addWidget(lbOrientacao);
    acesso->addStretch(1);
    tabHistorico = new QWidget(Paginas);
    tabHistorico->setObjectName(QStringLiteral("tabHistorico"));
    auto* historico = new QVBoxLayout(tabHistorico);
    lsRevisoes = new QListWidget(tabHistorico);
    lsRevisoes->setObjectName(QStringLiteral("lsRevisoes"));
    edResumoRevisao = new QPlainTextEdit(tabHistorico);
    edResumoRevisao->setObjectName(QStringLiteral("edResumoRevisao"));
    edResumoRevisao->setReadOnly(true);
    btCopiarRevisao = new QPushButton(U("Criar cópia desta revisão"), tabHistorico);
    btCopiarRevisao->setObjectName(QStringLiteral("btCopiarRevisao"));
    btCopiarRevisao->setAutoDefault(false);
    historico->addWidget(lsRevisoes, 1);
    historico->addWidget(edResumoRevisao, 1);
    historico->addWidget(btCopiarRevisao, 0, Qt::AlignLeft);
    Paginas->addTab(tabAcesso, QStringLiteral("Compartilhamento"));
    Paginas->addTab(tabHistorico, U("Revisões"));
    v->addWidget(Paginas, 1);
    btFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btFechar->setObjectName(QStringLiteral("btFechar"));
    btFechar->setAutoDefault(false);
    v->addWidget(btFechar, 0, Qt::AlignRight);
    DefinirBotaoCancelar(btFechar);
    // FFecharOK is set before the dialog is ended, here with reject and in CopiarRevisaoClick with
    // accept.
    connect(btFechar, &QPushButton::clicked, this, [this] {
        FFecharOK = true;
        reject();
    });
    // Connected after the widgets are built. From here on, refilling cbUsuario or lsRevisoes would
    // call these slots midway, which is why the loading code blocks their signals.
    connect(cbUsuario, &QComboBox::currentIndexChanged, this,
            &TfrmCentralAnalisesPropriedades::UsuarioAlterado);
    connect(btAplicarAcesso, &QPushButton::clicked, this,
            &TfrmCentralAnalisesPropriedades::AplicarAcessoClick);
    connect(lsRevisoes, &QListWidget::currentRowChanged, this,
            &TfrmCentralAnalisesPropriedades::RevisaoAlterada);
    connect(btCopiarRevisao, &QPushButton::clicked, this,
            &TfrmCentralAnalisesPropriedades::CopiarRevisaoClick);
}

// Repositorio must not be null, as it is used without a check. Errors from reading the recipients
// or revisions are not caught here and reach the caller.
void TfrmCentralAnalisesPropriedades::Configurar(const TVisaoAnalise& Visao,
                                                 std::shared_ptr<IAcessoVisoesAnalise> Repositorio,
                                                 bool Historico,
                                                 const TPermissoesAnalise& Permissoes) {
    FRepositorio = std::move(Repositorio);
    FVisao = Visao;
    FPermissoes = Permissoes;
    setWindowTitle(U("Propriedades · ") + Visao.Nome);
    // All three are needed: the sharing right, ownership of the view, and a saved view, since a
    // copy not yet stored has Id 0. Otherwise the page is hidden and the recipients are not even
    // read.
    const bool compartilha =
        Permissoes.Compartilhar && Visao.Proprietario == Permissoes.Usuario && Visao.Id > 0;
    Paginas->setTabVisible(Paginas->indexOf(tabAcesso), compartilha);
    if (compartilha) {
        CarregarUsuarios();
    }
    FRevisoes = FRepositorio->Revisoes(Visao.Id);
    // Newest first: numbers 1, 3, 2 become 3, 2, 1. The vector itself is sorted, so that row i of
    // the list is FRevisoes.at(i).
    std::stable_sort(FRevisoes.begin(), FRevisoes.end(),
                     [](const TRevisaoVisaoAnalise& a, const TRevisaoVisaoAnalise& b) {
                         return a.Numero > b.Numero;
                     });
    {
        // FRevisoes already holds the new revisions while the list is being refilled, so a row
        // change signalled now would pair an old row with new data. The block ends before the row
        // is selected below.
        const QSignalBlocker b(lsRevisoes);
        lsRevisoes->clear();
        for (const TRevisaoVisaoAnalise& r : FRevisoes) {
            // The name is inserted last, so a percent sign followed by a digit inside it is not
            // taken for a placeholder. In the date format mm is the month, and nn stands for the
            // minutes.
            lsRevisoes->addItem(U("Revisão %1 · %2 · usuário %3 · %4")
                                    .arg(r.Numero)
                                    .arg(platform::report::FormatDateTime(
                                        QStringLiteral("dd/mm/yyyy hh:nn"),
                                        platform::base::TDateTimeToDateTime(r.CriadaEm),
                                        platform::base::TFormatSettings::Brazilian()))
                                    .arg(r.Autor)
                                    .arg(r.Nome));
        }
    }
    lsRevisoes->setCurrentRow(FRevisoes.isEmpty() ? -1 : 0);
    // Called explicitly because an empty list stays at row -1 and sends no signal; the summary and
    // the copy button of an earlier view would otherwise remain.
    RevisaoAlterada();
    Paginas->setCurrentWidget(!Historico && compartilha ? tabAcesso : tabHistorico);
}

// Reads the recipients again, so the role shown beside each name is the stored one. The signals
// stay blocked to the end of the method, hence the direct call to UsuarioAlterado after selecting
// the first row.
void TfrmCentralAnalisesPropriedades::CarregarUsuarios() {
    FDestinatarios = FRepositorio->Destinatarios(FVisao.Id);
    const QSignalBlocker b(cbUsuario);
    cbUsuario->clear();
    for (const TDestinatarioAnalise& d : FDestinatarios) {
        // Stays in place for an empty role and for any code other than "C" or "E".
        QString papel = QStringLiteral("sem acesso");
        if (d.Papel == QLatin1String("C")) {
            papel = QStringLiteral("consultar");
        } else if (d.Papel == QLatin1String("E")) {
            papel = U("editar definição");
        }
        cbUsuario->addItem(d.Nome + U(" · ") + papel);
    }
    cbUsuario->setCurrentIndex(FDestinatarios.isEmpty() ? -1 : 0);
    UsuarioAlterado();
}

void TfrmCentralAnalisesPropriedades::UsuarioAlterado() {
    const int i = cbUsuario->currentIndex();
    const QString papel =
        i >= 0 && i < FDestinatarios.size() ? FDestinatarios.at(i).Papel : QString();
    // indexOf gives -1 for an unknown code, which is raised to 0, "no access". A recipient with
    // "E" selects index 2.
    cbPapel->setCurrentIndex(std::max<int>(0, static_cast<int>(kPapeis.indexOf(papel))));
}

void TfrmCentralAnalisesPropriedades::AplicarAcessoClick() {
    const int i = cbUsuario->currentIndex();
    const int p = cbPapel->currentIndex();
    // Covers an empty recipient list, where the current index is -1.
    if (i < 0 || i >= FDestinatarios.size() || p < 0 || p >= kPapeis.size()) {
        return;
    }
    try {
        FRepositorio->Compartilhar(FDestinatarios.at(i).Usuario, kPapeis.at(p), FVisao.Id);
        CarregarUsuarios();
        // CarregarUsuarios has gone back to the first row. With user 3 selected, the index goes to
        // 0 and then to 3 again, and this second change does send its signal, so cbPapel follows
        // the reloaded role.
        cbUsuario->setCurrentIndex(i);
        lbOrientacao->setText(
            U("Acesso atualizado. Os direitos sobre os dados continuam sendo "
              "verificados para cada usuário."));
    } catch (const std::exception& e) {
        // An EErro carries its message as a QString; for other exceptions what() is read as UTF-8.
        // The dialog stays open so the user can try again.
        const auto* erro = dynamic_cast<const platform::base::EErro*>(&e);
        framework::TMensagemControl::ShowAviso(
            U("Compartilhar visão"),
            erro != nullptr ? erro->Mensagem() : QString::fromUtf8(e.what()));
    }
}

// Checks just that a row is selected and that its stored text can be read as a definition. Rights
// are checked by both callers. Without a selected row Problema is left untouched.
bool TfrmCentralAnalisesPropriedades::RevisaoCopiavel(TDefinicaoAnalise& Definicao,
                                                      QString& Problema) const {
    const int i = lsRevisoes->currentRow();
    if (i < 0 || i >= FRevisoes.size()) {
        return false;
    }
    return LerDefinicaoAnalise(FRevisoes.at(i).Definicao, Definicao, Problema);
}

void TfrmCentralAnalisesPropriedades::RevisaoAlterada() {
    // Disabled first, so that an empty selection or an unreadable revision leaves it disabled;
    // just one path below can enable it.
    btCopiarRevisao->setEnabled(false);
    const int i = lsRevisoes->currentRow();
    if (i < 0 || i >= FRevisoes.size()) {
        edResumoRevisao->clear();
        return;
    }
    const TRevisaoVisaoAnalise& r = FRevisoes.at(i);
    QStringList linhas = {r.Nome, r.Descricao, QStringLiteral("Pasta: ") + r.Pasta};
    TDefinicaoAnalise d;
    QString problema;
    if (RevisaoCopiavel(d, problema)) {
        QString conjunto = d.Conjunto;
        // If the catalogue raises an error for this dataset, its code is shown in place of its
        // name and the rest of the summary still appears.
        try {
            conjunto = ConjuntoAnalise(d.Conjunto).Nome;
        } catch (const platform::base::EErro&) {
        }
        linhas << QStringLiteral("Conjunto: ") + conjunto;
        linhas << U("%1 agrupamentos, %2 medidas, %3 fórmulas e %4 filtros.")
                      .arg(d.Linhas.size() + d.Colunas.size())
                      .arg(d.Medidas.size())
                      .arg(d.Formulas.size())
                      .arg(d.Filtros.size());
        const bool le = VisaoAnalisePermitida(FPermissoes, d.Conjunto);
        // Copying takes both the right to create and access to the dataset. The extra line below
        // explains the second case only.
        btCopiarRevisao->setEnabled(FPermissoes.Criar && le);
        if (!le) {
            linhas << U("Seu acesso atual não permite criar uma cópia deste conjunto.");
        }
    } else {
        // Name, description and folder are stored outside the definition, so they are still shown
        // when it can't be read, followed by the reason.
        linhas << U("Revisão preservada, indisponível nesta versão. ") + problema;
    }
    edResumoRevisao->setPlainText(linhas.join(u'\n'));
}

void TfrmCentralAnalisesPropriedades::CopiarRevisaoClick() {
    TDefinicaoAnalise d;
    QString problema;
    // Repeats the conditions that enable the button, because this is a public slot and can be
    // called without it. Success also guarantees a valid current row for the lookup below.
    if (!FPermissoes.Criar || !RevisaoCopiavel(d, problema) ||
        !VisaoAnalisePermitida(FPermissoes, d.Conjunto)) {
        return;
    }
    const TRevisaoVisaoAnalise& r = FRevisoes.at(lsRevisoes->currentRow());
    // Starts from the current view to keep the fields not replaced below. Id and Revisao go to 0
    // to mark a view not yet stored, and the owner becomes the current user, whoever owned the
    // original.
    FCopia = FVisao;
    FCopia.Id = 0;
    FCopia.Revisao = 0;
    FCopia.Proprietario = FPermissoes.Usuario;
    // The name is cut to 90 characters including the prefix, which takes 8, so up to 82 characters
    // of the revision's name remain.
    FCopia.Nome = (U("Cópia · ") + r.Nome).left(90);
    FCopia.Descricao = r.Descricao;
    FCopia.Pasta = r.Pasta;
    FCopia.Definicao = d;
    FFecharOK = true;
    accept();
}

}  // namespace analytics
