/*
 * Runs the window that produces the PIS/Cofins file: it gathers the period, codes, path and
 * document groups, then drives a two-step run. Showing the window fills it from the settings and
 * the previous month, and later edits of codes and groups go straight back to the settings.
 * Confirming checks the choices, copies them into one options value, and passes that value first
 * to the tax recalculation and then to the file generation. Both steps work on the PisCofins
 * component, which the window owns and reuses from run to run. FCarregando keeps the initial fill
 * from being saved; FExecutando and FCancelar govern a run that still lets events through.
 */
#include "tools/sped/efdcontrib/ui/frm_principal_contribuicoes.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "tools/sped/efdcontrib/core/fx_sped_pis_cofins.h"
#include "tools/sped/efdcontrib/store/dtm_conexao_contribuicoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace tools::efdcontrib {

using framework::TMensagemControl;

namespace {

// The position gives the month: index 0 is month 1, so DataInicial and DataFinal add 1 and
// showEvent subtracts 1. Reordering these names would shift the period without any error.
const char* const kMeses[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                              "Maio",     "Junho",     "Julho",    "Agosto",
                              "Setembro", "Outubro",   "Novembro", "Dezembro"};

// clang-format off
const char* const kContribuicao[] = {
    "01 - Contribuição não-cumulativa apurada a alíquota básica",
    "02 - Contribuição não-cumulativa apurada a alíquotas diferenciadas",
    "03 - Contribuição não-cumulativa apurada a alíquota por unidade de medida de produto",
    "04 - Contribuição não-cumulativa apurada a alíquota básica - Atividade Imobiliária",
    "31 - Contribuição apurada por substituição tributária",
    "32 - Contribuição apurada por substituição tributária - Vendas à Zona Franca de Manaus",
    "51 - Contribuição cumulativa apurada a alíquota básica",
    "52 - Contribuição cumulativa apurada a alíquotas diferenciadas",
    "53 - Contribuição cumulativa apurada a alíquota por unidade de medida de produto",
    "54 - Contribuição cumulativa apurada a alíquota básica - Atividade Imobiliária",
    "70 - Contribuição apurada da Atividade Imobiliária - RET",
    "71 - Contribuição apurada de SCP - Incidência Não Cumulativa",
    "72 - Contribuição apurada de SCP - Incidência Cumulativa",
    "99 - Contribuição para o PIS/Pasep - Folha de Salários",
};
// The settings keep an entry's text, not its position. Changing a text here means a value saved
// earlier no longer matches in Escolher, the list opens with nothing chosen, and Checar stops the
// run until the user picks again. Some entries end in a blank that belongs to the text, such as
// the one at index 2, so they must not be trimmed.
const char* const kReceitaPis[] = {
    "810902 - Faturamento - PJ em geral (cumulativo)",
    "691201 - Não cumulativo",
    "810908 - Faturamento - PJ em geral (cumulativo) ",
    "691208 - Não cumulativo",
    "067901 - Regime Especial de Tributação - Cervejas (art. 32 Lei nº 11.727/2008)",
    "067902 - Regime Especial de Tributação - Cervejas (art. 32 Lei nº 11.727/2008) ",
    "069101 - Regime Especial de Tributação - Demais Bebidas (art. 32 Lei nº 11.727/2008)",
    "069102 - Regime Especial de Tributação - Demais Bebidas (art. 32 Lei nº 11.727/2008) ",
    "090601 - Regime Especial de Apuração e Pagamento (RECOB) - Álcool",
    "090602 - Regime Especial de Apuração e Pagamento (RECOB) - Álcool ",
    "192101 - Substituição tributária na revenda de produtos sujeitos a alíquotas diferenciadas (art. 64, Lei nº 11.196/2005)",
    "192102 - Substituição tributária na revenda de produtos sujeitos a alíquotas diferenciadas (art. 65, Lei nº 11.196/2005)",
    "192103 - Substituição tributária na revenda de produtos sujeitos a alíquotas diferenciadas (art. 64, Lei nº 11.196/2005)",
    "192104 - Substituição tributária na revenda de produtos sujeitos a alíquotas diferenciadas (art. 65, Lei nº 11.196/2005)",
    "370301 - Pessoa jurídica de direito público",
    "457401 - Entidades financeiras e equiparadas (PJ relacionadas no § 1º, art. 22 da Lei nº 8.212/1991)",
    "457403 - Entidades financeiras e equiparadas (PJ relacionadas no § 1º do art. 22 da Lei nº 8.212/1991)",
    "682401 - Combustíveis",
    "682408 - Combustíveis ",
    "691202 - Não cumulativo - Diferença apurada em decorrência da opção pelo RTT (art. 15, Lei nº 11.941, de 2009)",
    "691209 - Não cumulativo - Diferença apurada em decorrência da opção pelo RTT - SCP (art. 15, Lei nº 11.941, de 2009)",
    "691214 - Não cumulativo - PJ enquadrada nos códigos CNAE relacionados no Anexo Único da Portaria MF 206/2012",
    "691215 - Não cumulativo - PJ enquadrada nos códigos CNAE relacionados no Anexo Único da Portaria MF 206/2012 ",
    "810907 - Substituição tributária na comercialização de cigarros",
    "810909 - Substituição tributária na comercialização de cigarros ",
    "810912 - Faturamento - PJ em geral - Diferença apurada em decorrência da opção pelo RTT (art. 15, Lei nº 11.941, de 2009)",
    "810913 - Faturamento - PJ em geral - Diferença apurada em decorrência da opção pelo RTT - SCP (art. 15, Lei nº 11.941, de 2009)",
    "810914 - Faturamento - PJ enquadrada nos códigos CNAE relacionados no Anexo Único da Portaria MF 206/2012",
    "810915 - Faturamento - PJ enquadrada nos códigos CNAE relacionados no Anexo Único da Portaria MF 206/2012 ",
    "830102 - Folha de salários",
    "849601 - Substituição tributária na comercialização de veículos",
    "849608 - Substituição tributária na comercialização de veículos ",
    "746000 - Depósito judicial",
    "763400 - Deposito administrativo",
};
// Saved and found again by text like the PIS list, so the same care applies to edits. Here the
// blank at the end is found on 585608 but not on 217208, so the two lists cannot be assumed to
// follow one pattern.
const char* const kReceitaCofins[] = {
    "217201 - Faturamento - PJ em geral (cumulativo)",
    "585601 - Não cumulativa",
    "217208 - Faturamento - PJ em geral (cumulativo)",
    "585608 - Não cumulativa ",
    "076001 - Regime Especial de Tributação - Cervejas (art. 32 Lei nº 11.727/2008)",
    "076002 - Regime Especial de Tributação - Cervejas (art. 32 Lei nº 11.727/2008)",
    "077601 - Regime Especial de Tributação - Demais Bebidas (art. 32 Lei nº 11.727/2008)",
    "077602 - Regime Especial de Tributação - Demais Bebidas (art. 32 Lei nº 11.727/2008)",
    "092901 - Regime Especial de Apuração e Pagamento (RECOB) - Álcool",
    "092902 - Regime Especial de Apuração e Pagamento (RECOB) - Álcool",
    "184001 - Substituição tributária na revenda de produtos sujeitos a alíquotas diferenciadas (art. 64, Lei nº 11.196/2005)",
    "184002 - Substituição tributária na revenda de produtos sujeitos a alíquotas diferenciadas (art. 65, Lei nº 11.196/2005)",
    "184003 - Substituição tributária na revenda de produtos sujeitos a alíquotas diferenciadas (art. 64, Lei nº 11.196/2005)",
    "184004 - Substituição tributária na revenda de produtos sujeitos a alíquotas diferenciadas (art. 65, Lei nº 11.196/2005)",
    "217204 - Substituição tributária na comercialização de cigarros",
    "217205 - Faturamento - PJ em geral - Diferença apurada em decorrência da opção pelo RTT (art. 15, Lei nº 11.941, de 2009)",
    "217206 - Faturamento - PJ em geral - Diferença apurada em decorrência da opção pelo RTT - SCP (art. 15, Lei nº 11.941, de 2009)",
    "217209 - Substituição tributária na comercialização de cigarros",
    "217214 - Faturamento - PJ enquadrada nos códigos CNAE relacionados no Anexo Único da Portaria MF 206/2012",
    "217215 - Faturamento - PJ enquadrada nos códigos CNAE relacionados no Anexo Único da Portaria MF 206/2012",
    "585602 - Não cumulativa - Diferença apurada em decorrência da opção pelo RTT (art. 15, Lei nº 11.941, de 2009)",
    "585609 - Não cumulativa - Diferença apurada em decorrência da opção pelo RTT - SCP (art. 15, Lei nº 11.941, de 2009)",
    "585614 - Não cumulativa - PJ enquadrada nos códigos CNAE relacionados no Anexo Único da Portaria MF 206/2012",
    "585615 - Não cumulativa - PJ enquadrada nos códigos CNAE relacionados no Anexo Único da Portaria MF 206/2012",
    "684001 - Combustíveis",
    "684008 - Combustíveis",
    "798701 - Entidades financeiras e equiparadas (PJ relacionadas no § 1º, art. 22 da Lei nº 8.212/1991)",
    "798703 - Entidades financeiras e equiparadas (PJ relacionadas no § 1º, art. 22 da Lei nº 8.212/1991)",
    "864501 - Substituição tributária na comercialização de veículos",
    "864508 - Substituição tributária na comercialização de veículos",
    "749800 - Depósito judicial",
    "765000 - Deposito administrativo",
};
// clang-format on

QStringList Lista(const char* const* itens, std::size_t n) {
    // An array decays to a pointer when passed, so the count travels beside it. The callers take
    // it with std::size, which makes the lists follow their arrays when an entry is added or
    // removed.
    return tools::sped::ListaFixa(itens, n);
}

// The object name given here is the one the widget is found by, so it repeats the member's name.
// Both numbers are shared by the lists; the month boxes then set a smaller minimum length of their
// own.
QComboBox* Caixa(QWidget* dono, const char* nome, const QStringList& itens) {
    return tools::sped::CaixaLista(dono, nome, itens, 14, 30);
}

QCheckBox* Caixinha(QWidget* dono, const char* nome, const QString& texto) {
    return tools::sped::CaixaMarcar(dono, nome, texto);
}

// The year, always shown with four digits.
class TAnoSpin : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Pads on the left with zeros, so 5 reads "0005" and 2025 stays as it is. Only the display
    // changes; value() still gives the plain number.
    QString textFromValue(int valor) const override {
        return QString::number(valor).rightJustified(4, QChar('0'));
    }
};

// The entry of a list with exactly this text; -1 (nothing chosen) when none. The settings
// file drops an entry's trailing blank, so an entry whose text differs only by it is found too
// (each entry begins with its own code, so at most one matches).
void Escolher(QComboBox* lista, const QString& texto) {
    // The exact search comes first so that a text still carrying its blank is matched as it
    // stands. The looser pass compares both sides trimmed: a saved "810908 - Faturamento - PJ em
    // geral (cumulativo)" misses the exact search and is then found at index 2.
    int indice = lista->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An empty saved text skips the second pass and leaves the index at -1, which is how a fresh
    // settings file opens with no code chosen.
    if (indice < 0 && !texto.trimmed().isEmpty()) {
        for (int i = 0; i < lista->count(); ++i) {
            if (lista->itemText(i).trimmed() == texto.trimmed()) {
                indice = i;
                break;
            }
        }
    }
    // Runs also when nothing was found: -1 clears the choice, so an unknown saved text does not
    // leave some other entry selected.
    lista->setCurrentIndex(indice);
}

// A check that stops the run before anything is read or changed.
class EChecagem : public platform::base::EErro {
public:
    using EErro::EErro;
};

}  // namespace

QStringList CodigosContribuicaoApurada() {
    return Lista(kContribuicao, std::size(kContribuicao));
}

QStringList CodigosReceitaPis() {
    return Lista(kReceitaPis, std::size(kReceitaPis));
}

QStringList CodigosReceitaCofins() {
    return Lista(kReceitaCofins, std::size(kReceitaCofins));
}

// For CNPJ 11.222.333/0001-81 and March 2024 as both months, the name is
// SPEDPISCOFINS_11222333000181_202403_202403. It carries no folder and no extension; the chooser
// receives it as a proposal.
QString ArquivoContribuicoesProposto(const QString& cnpjEmpresa, const QDate& inicio,
                                     const QDate& fim) {
    return tools::sped::ArquivoSpedProposto(QStringLiteral("SPEDPISCOFINS_"), cnpjEmpresa, inicio,
                                            fim);
}

// The data module and the settings are held by reference, so both must outlive the window. Signals
// are connected after the widgets are filled, so adding the list entries does not trigger the
// handlers.
TfrmPrincipal::TfrmPrincipal(TdtmConexao& dm, framework::TConfigINI& config, QWidget* parent)
    : TfrmGeracaoSped(parent),
      FDM(dm),
      FConfig(config),
      PisCofins(std::make_unique<tools::sped::efdcontrib::TFxSPEDPisCofins>()) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Geração de SPED Pis/Cofins"));
    lbDescTela->setText(QStringLiteral("Geração do SPED Pis/Cofins"));
    resize(515, 534);
    // This clock is separate from Hoje: Hoje picks the month proposed on opening, while this one
    // is handed to the component at each confirm. Replacing one leaves the other on its own date.
    HojeComponente = [] { return QDate::currentDate(); };
    // Kept as a replaceable function so that a caller can supply a path without a dialog. An empty
    // result means that nothing was chosen, and ProcurarArquivo relies on that.
    EscolherArquivo = [this](const QString& nome) {
        return tools::sped::EscolherArquivoTexto(this, nome, QFileDialog::DontConfirmOverwrite,
                                                 true);
    };

    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(8, 6, 8, 4);
    auto* grade = new QGridLayout;
    edtMesInicial = Caixa(pnCorpo, "edtMesInicial", Lista(kMeses, std::size(kMeses)));
    // Fevereiro, the longest month name, has nine letters and so fits in ten characters.
    edtMesInicial->setMinimumContentsLength(10);
    edtMesFinal = Caixa(pnCorpo, "edtMesFinal", Lista(kMeses, std::size(kMeses)));
    edtMesFinal->setMinimumContentsLength(10);
    edtAno = new TAnoSpin(pnCorpo);
    edtAno->setObjectName(QStringLiteral("edtAno"));
    // The range is wider than the accepted years on purpose of the check: 1989 can be entered, and
    // ValidarAno or the confirm then answers with a message. A range of 1990 to 2050 would make
    // that message unreachable.
    edtAno->setRange(0, 9999);
    // Typing does not raise a value change per digit. The check hangs on editingFinished for the
    // same reason: the "20" on the way to 2024 must not be refused.
    edtAno->setKeyboardTracking(false);
    grade->addWidget(new QLabel(QString::fromUtf8("Mês Inicial"), pnCorpo), 0, 0);
    grade->addWidget(new QLabel(QString::fromUtf8("Mês Final"), pnCorpo), 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Ano"), pnCorpo), 0, 2);
    grade->addWidget(edtMesInicial, 1, 0);
    grade->addWidget(edtMesFinal, 1, 1);
    grade->addWidget(edtAno, 1, 2);
    corpo->addLayout(grade);

    edtCodigoContribucaoSocialApurada =
        Caixa(pnCorpo, "edtCodigoContribucaoSocialApurada", CodigosContribuicaoApurada());
    edtCodigoReceitaPis = Caixa(pnCorpo, "edtCodigoReceitaPis", CodigosReceitaPis());
    edtCodigoReceitaCofins = Caixa(pnCorpo, "edtCodigoReceitaCofins", CodigosReceitaCofins());
    corpo->addWidget(
        new QLabel(QString::fromUtf8("Código da Contribuição Social Apurada"), pnCorpo));
    corpo->addWidget(edtCodigoContribucaoSocialApurada);
    corpo->addWidget(new QLabel(QString::fromUtf8("Código da Receita do PIS"), pnCorpo));
    corpo->addWidget(edtCodigoReceitaPis);
    corpo->addWidget(new QLabel(QString::fromUtf8("Código da Receita do COFINS"), pnCorpo));
    corpo->addWidget(edtCodigoReceitaCofins);

    corpo->addWidget(new QLabel(QStringLiteral("Arquivo"), pnCorpo));
    corpo->addLayout(CriaLinhaArquivo(pnCorpo));

    auto* gbGerar = new QGroupBox(QStringLiteral("Selecione o que deve ser Gerado"), pnCorpo);
    auto* gerar = new QGridLayout(gbGerar);
    chNFE = Caixinha(gbGerar, "chNFE", QString::fromUtf8("Entradas de Emissão de Terceiros"));
    chNFS = Caixinha(gbGerar, "chNFS", QStringLiteral("Notas Fiscal de Saida"));
    chNFCe = Caixinha(gbGerar, "chNFCe", QStringLiteral("NFC-e"));
    chNFEP = Caixinha(gbGerar, "chNFEP", QString::fromUtf8("Entradas de Emissão Própria"));
    gerar->addWidget(chNFE, 0, 0);
    gerar->addWidget(chNFEP, 0, 1);
    gerar->addWidget(chNFS, 1, 0);
    gerar->addWidget(chNFCe, 1, 1);
    corpo->addWidget(gbGerar);

    corpo->addWidget(CriaAndamento(pnCorpo, QStringLiteral("Andamento")));
    corpo->addStretch(1);

    // The copy goes one way. Picking June as the first month moves the last month to June, and the
    // last month can then be set later by itself. Anyone setting both in code must therefore set
    // the first month before the last.
    connect(edtMesInicial, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) { edtMesFinal->setCurrentIndex(i); });
    connect(edtAno, &QSpinBox::editingFinished, this, [this] { ValidarAno(); });
    connect(btProcurar, &QPushButton::clicked, this, [this] { ProcurarArquivo(); });
    // The codes and the groups are saved as they change.
    auto& s = FConfig.SpedContribuicoes();
    // s refers to the settings object held by FConfig, not to a local copy, so the handlers keep
    // writing to it after the constructor returns. The FCarregando test keeps the fill in
    // showEvent from saving what it has just read.
    connect(edtCodigoContribucaoSocialApurada, &QComboBox::currentTextChanged, this,
            [this, &s](const QString& t) {
                if (!FCarregando) {
                    s.SetCodigoContribuicao(t);
                }
            });
    connect(edtCodigoReceitaPis, &QComboBox::currentTextChanged, this,
            [this, &s](const QString& t) {
                if (!FCarregando) {
                    s.SetCodigoReceitaPis(t);
                }
            });
    connect(edtCodigoReceitaCofins, &QComboBox::currentTextChanged, this,
            [this, &s](const QString& t) {
                if (!FCarregando) {
                    s.SetCodigoReceitaCofins(t);
                }
            });
    const auto grupo = [this](QCheckBox* c, std::function<void(bool)> gravar) {
        // gravar is captured by value because the toggle arrives long after this helper and its
        // parameter are gone; a reference would dangle.
        connect(c, &QCheckBox::toggled, this, [this, gravar](bool marcado) {
            if (!FCarregando) {
                gravar(marcado);
            }
        });
    };
    grupo(chNFE, [&s](bool v) { s.SetGerarNFE(v); });
    grupo(chNFEP, [&s](bool v) { s.SetGerarNFEP(v); });
    grupo(chNFS, [&s](bool v) { s.SetGerarNFS(v); });
    grupo(chNFCe, [&s](bool v) { s.SetGerarNFCe(v); });
}

// Defined here because the header only declares TFxSPEDPisCofins, and unique_ptr needs the
// complete type to delete it. A default destructor in the header would not compile wherever that
// type is incomplete.
TfrmPrincipal::~TfrmPrincipal() = default;

// The fill happens on the first show. Hiding and showing the window again keeps what the user has
// chosen, because FExibida ends the method early.
void TfrmPrincipal::showEvent(QShowEvent* evento) {
    TfrmGeracaoSped::showEvent(evento);
    if (FExibida) {
        return;
    }
    FExibida = true;
    FCarregando = true;
    // Month and year come from the same shifted date, so January rolls back into the old year: 15
    // January 2026 gives index 11 and 2025.
    const QDate mesAnterior = Hoje().addMonths(-1);
    edtMesInicial->setCurrentIndex(mesAnterior.month() - 1);
    // Set explicitly although the first box copies its month here, because that copy runs only
    // when the first box's index actually changes.
    edtMesFinal->setCurrentIndex(mesAnterior.month() - 1);
    edtAno->setValue(mesAnterior.year());
    auto& s = FConfig.SpedContribuicoes();
    Escolher(edtCodigoContribucaoSocialApurada, s.CodigoContribuicao());
    Escolher(edtCodigoReceitaPis, s.CodigoReceitaPis());
    Escolher(edtCodigoReceitaCofins, s.CodigoReceitaCofins());
    chNFE->setChecked(s.GerarNFE());
    chNFEP->setChecked(s.GerarNFEP());
    chNFS->setChecked(s.GerarNFS());
    chNFCe->setChecked(s.GerarNFCe());
    edArquivo->clear();
    FCarregando = false;
    edtMesInicial->setFocus();
}

// Accepts 1990 to 2050, both ends included. A refused year is replaced by the year of the previous
// month, while the chosen months stay untouched.
void TfrmPrincipal::ValidarAno() {
    const int ano = edtAno->value();
    if (ano < 1990 || ano > 2050) {
        TMensagemControl::ShowErro(QString::fromUtf8("Ano digitado inválido"));
        const QDate mesAnterior = Hoje().addMonths(-1);
        edtAno->setValue(mesAnterior.year());
        edtAno->setFocus();
    }
}

// With no month chosen the index is -1 and the month becomes 0, which QDate treats as an invalid
// date.
QDate TfrmPrincipal::DataInicial() const {
    return QDate(edtAno->value(), edtMesInicial->currentIndex() + 1, 1);
}

// Builds the first day of the last month and asks it for the month's length, so leap years need no
// special case: February 2024 ends on the 29th. Both dates share one year, so a period cannot
// cross December.
QDate TfrmPrincipal::DataFinal() const {
    const QDate d(edtAno->value(), edtMesFinal->currentIndex() + 1, 1);
    return QDate(d.year(), d.month(), d.daysInMonth());
}

// The result is a copy, so edits made in the window afterwards do not reach a run that has begun.
// The three codes are not part of it; they are kept in the settings by the handlers above.
OpcoesContribuicoes TfrmPrincipal::Opcoes() const {
    OpcoesContribuicoes o;
    o.dataInicial = DataInicial();
    o.dataFinal = DataFinal();
    o.arquivo = edArquivo->text();
    o.nfe = chNFE->isChecked();
    o.nfep = chNFEP->isChecked();
    o.nfs = chNFS->isChecked();
    o.nfce = chNFCe->isChecked();
    o.numeroReciboAnterior = FConfig.SpedContribuicoes().NumeroReciboAnterior();
    return o;
}

void TfrmPrincipal::ProcurarArquivo() {
    const QString nome =
        ArquivoContribuicoesProposto(FDM.CnpjEmpresa(), DataInicial(), DataFinal());
    const QString escolhido = EscolherArquivo(nome);
    // An empty answer leaves the path already in the field, so dismissing the chooser loses
    // nothing.
    if (!escolhido.isEmpty()) {
        edArquivo->setText(escolhido);
    }
}

// Stops at the first failed check by throwing EChecagem, after moving the focus to the field
// concerned; btConfirmaClick shows the message. The order decides which message appears when
// several choices are missing, and the tests depend on it.
void TfrmPrincipal::Checar() {
    const QString arquivo = edArquivo->text();
    // A bare name must not pass: for "sped.txt" QFileInfo gives the path ".", which is an existing
    // folder. Requiring a separator first leaves pasta empty in that case, and the next test
    // refuses it.
    const QString pasta = arquivo.contains(QChar('/')) || arquivo.contains(QDir::separator())
                              ? QFileInfo(arquivo).path()
                              : QString();
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) {
        edArquivo->setFocus();
        throw EChecagem(QString::fromUtf8("Caminho informado para o arquivo  inválido!"));
    }
    // Comparing the indexes is enough because both months belong to the same year. Equal months
    // pass and give a period of one month.
    if (edtMesFinal->currentIndex() < edtMesInicial->currentIndex()) {
        edtMesInicial->setFocus();
        throw EChecagem(QString::fromUtf8("O Mês Final deve ser maior ou igual ao Mês Inicial"));
    }
    if (arquivo.trimmed().isEmpty()) {
        edArquivo->setFocus();
        throw EChecagem(QStringLiteral("Digite o nome do arquivo"));
    }
    if (!chNFE->isChecked() && !chNFEP->isChecked() && !chNFS->isChecked() &&
        !chNFCe->isChecked()) {
        edArquivo->setFocus();
        throw EChecagem(QStringLiteral("Selecione o que deve ser Gerado."));
    }
    const std::pair<QComboBox*, const char*> codigos[] = {
        {edtCodigoContribucaoSocialApurada, "Selecione o Código da Contribuição Apurada."},
        {edtCodigoReceitaPis, "Selecione o Código da Receita do PIS."},
        {edtCodigoReceitaCofins, "Selecione o Código da Receita do COFINS."},
    };
    // The lists are taken in table order, so with none chosen the contribution code is asked for
    // first. A list without a choice has an empty text, which is what this test catches.
    for (const auto& [lista, mensagem] : codigos) {
        if (lista->currentText().trimmed().isEmpty()) {
            lista->setFocus();
            throw EChecagem(QString::fromUtf8(mensagem));
        }
    }
}

// The type thrown must match the one caught around Recalcular and given to GravaArquivo below.
// With another type a cancel would no longer take the silent way out.
[[noreturn]] void TfrmPrincipal::Cancela() const {
    throw ECancelamentoContribuicoes();
}

void TfrmPrincipal::btConfirmaClick() {
    // Events are processed while a run is under way, so a second confirm can arrive before the
    // first has returned. It is dropped here.
    if (FExecutando) {
        return;
    }
    FCancelar = false;
    Ocioso();
    // Checked again because a confirm need not follow an editingFinished. Unlike ValidarAno, this
    // leaves the refused year in the field.
    const int ano = edtAno->value();
    if (ano < 1990 || ano > 2050) {
        edtAno->setFocus();
        TMensagemControl::ShowErro(QString::fromUtf8("Ano digitado inválido"));
        return;
    }
    try {
        Checar();
    } catch (const EChecagem& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    // Taken once, so the recalculation and the file work on the same period and groups.
    const OpcoesContribuicoes o = Opcoes();
    // Handed over at each run, so a clock replaced after construction still takes effect.
    PisCofins->SetRelogio(HojeComponente);
    TGeracaoContribuicoes geracao(FDM.Conexao(), *PisCofins);
    LigaAndamento(geracao);
    // From here a cancel only sets the flag; the window closes once the run has unwound.
    FExecutando = true;
    // Stays false when the recalculation is cancelled; the empty catch then falls through to the
    // common ending, where the window closes instead of showing an error.
    bool corrigido = false;
    try {
        geracao.Recalcular(o);
        corrigido = true;
    } catch (const ECancelamentoContribuicoes&) {
    } catch (const platform::base::EErro& e) {
        // The running flag is cleared before the message, so the window is no longer treated as
        // busy while it is shown. The panel has not been disabled yet at this point, so there is
        // nothing to enable again.
        FExecutando = false;
        Ocioso();
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    Ocioso();
    QApplication::processEvents();
    btConfirma->setEnabled(false);
    pnCorpo->setEnabled(false);
    // Evaluation order matters: Gerar starts only after a finished recalculation, and a cancel
    // that arrived during the event processing just above is still seen through FCancelar.
    const bool sucesso = corrigido && !FCancelar &&
                         GravaArquivo<ECancelamentoContribuicoes>([&] { geracao.Gerar(o); },
                                                                  [this] {
                                                                      // The panel is enabled before the focus is set,
                                                                      // because a disabled widget does not accept it.
                                                                      btConfirma->setEnabled(true);
                                                                      pnCorpo->setEnabled(true);
                                                                      edArquivo->setFocus();
                                                                  });
    FExecutando = false;
    // Repeated here so that the controls are usable again after a success or a cancel too, not
    // just where the failure callback ran.
    btConfirma->setEnabled(true);
    pnCorpo->setEnabled(true);
    if (sucesso) {
        // A range of 0 to 1 with value 1 shows a full bar whatever range the run had left behind.
        ggGeral->setRange(0, 1);
        ggGeral->setValue(1);
        ggItem->setRange(0, 1);
        ggItem->setValue(1);
        lblGeral->clear();
        lblItem->clear();
        // Inconsistencies gathered by the run do not prevent success: the file exists by now, and
        // they are passed on for display before the window closes.
        MostraGerado(geracao.Erros());
        TfrmBasicaBranco::btConfirmaClick();
    } else if (FCancelar) {
        // A cancel during the run only raised the flag, so the actual closing happens here, once
        // nothing of the run is left on the stack.
        TfrmBasicaBranco::btCancelaClick();
    } else {
        edArquivo->setFocus();
    }
}

}  // namespace tools::efdcontrib
