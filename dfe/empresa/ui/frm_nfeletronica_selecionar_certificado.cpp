/*
 * Lets the user choose one certificate and hands back its serial number. SelecionarCertificado
 * drives it: it builds the window, fills it through Carregar, stops early on a listing failure or
 * when the filter leaves nothing, and otherwise shows it and reads the current row. The rows live
 * in an in-memory table (Dados) declared in the constructor, which the grid displays. Expiry is
 * judged against the moment given at construction, not the clock at the time of confirming.
 */
#include "dfe/empresa/ui/frm_nfeletronica_selecionar_certificado.h"

#include <QLabel>

#include "framework/messages/core/mensagem_control.h"
#include "platform/ui/grade_dados.h"

namespace dfe {

using framework::TMensagemControl;
using platform::db::FieldType;

namespace {

const QString kTitulo = QStringLiteral("Selecionar certificado");

}  // namespace

TfrmNFEletronicaSelecionarCertificado::TfrmNFEletronicaSelecionarCertificado(QWidget* parent,
                                                                             const QDateTime& agora)
    : framework::TfrmBasicaBusca(parent), FAgora(agora) {
    setObjectName(QStringLiteral("frmNFEletronicaSelecionarCertificado"));
    setWindowTitle(QStringLiteral("Selecionar Certificado"));
    lbDescTela->setText(QStringLiteral("Selecionar Certificado"));
    SetTudoMaisculo(false);
    const struct {
        const char* nome;
        int tamanho;
        FieldType tipo;
        const char* rotulo;
    } campos[] = {{"NumeroSerie", 100, FieldType::VarChar, "Número de Série"},
                  {"DataVencimento", 0, FieldType::Date, "Vencimento"},
                  {"RazaoSocial", 200, FieldType::VarChar, "Razão Social"},
                  {"CNPJ", 20, FieldType::VarChar, "CNPJ"},
                  {"Certificadora", 100, FieldType::VarChar, "Certificadora"},
                  {"Tipo", 20, FieldType::VarChar, "Tipo"}};
    // Carregar appends values by position, so the order of campos must stay the order of its
    // Append list.
    for (const auto& c : campos) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(c.nome);
        f.size = c.tamanho;
        f.type = c.tipo;
        f.readOnly = true;
        f.displayName = QString::fromUtf8(c.rotulo);
        Dados.AddField(f);
    }
    // Columns refer to the fields by name, so their order here is free and differs from the
    // table's.
    gridDados->DefinirColunas({{"DataVencimento", QStringLiteral("Vencimento"), 90},
                               {"RazaoSocial", QStringLiteral("Razão Social"), 260},
                               {"CNPJ", QStringLiteral("CNPJ"), 130},
                               {"NumeroSerie", QStringLiteral("Número de Série"), 200},
                               {"Certificadora", QStringLiteral("Certificadora"), 200},
                               {"Tipo", QStringLiteral("Tipo"), 60}});
    resize(960, 480);
}

void TfrmNFEletronicaSelecionarCertificado::Carregar(
    const std::vector<TCertificadoNFe>& certificados, const TFiltro& filtro) {
    Dados.Close();
    Dados.Open();
    for (const TCertificadoNFe& c : certificados) {
        // An empty std::function accepts every certificate; calling one would throw, hence the
        // test before the call.
        if (filtro && !filtro(c))
            continue;
        // Only the day of the expiry is kept, which is what btConfirmaClick compares.
        Dados.Append({c.NumeroSerie, c.Vencimento.date(), c.RazaoSocial,
                      FormatarCNPJCertificado(c.CNPJ), c.Certificadora, c.Tipo});
        Dados.Post();
    }
    Dados.First();
    DadosAlterados();
}

QString TfrmNFEletronicaSelecionarCertificado::NumeroSerieAtual() const {
    return Dados.Value(QStringLiteral("NumeroSerie")).toString().trimmed();
}

// A certificate expiring on 10 March is accepted all through that day and refused from 11 March. A
// row without a valid date is refused too, as a null QDate orders before any valid one.
void TfrmNFEletronicaSelecionarCertificado::btConfirmaClick() {
    if (!TemRegistroSelecionado())
        return;
    // Refused when today is after the expiry day.
    if (FAgora.date() > Dados.Value(QStringLiteral("DataVencimento")).toDate()) {
        TMensagemControl::ShowAviso(kTitulo,
                                    QStringLiteral("O certificado selecionado está vencido."));
        return;
    }
    framework::TfrmBasicaBusca::btConfirmaClick();
}

// An empty result covers cancelling, a failed listing and no match alike; the caller cannot tell
// them apart.
QString TfrmNFEletronicaSelecionarCertificado::SelecionarCertificado(
    QWidget* dono, IConsultaCertificadosNFe& consulta, const TFiltro& filtro,
    const std::function<int(TfrmNFEletronicaSelecionarCertificado&)>& exibir,
    const QDateTime& agora) {
    TfrmNFEletronicaSelecionarCertificado janela(dono, agora);
    try {
        janela.Carregar(consulta.Listar(), filtro);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(QStringLiteral("Não foi possível consultar os certificados: ") +
                                   QString::fromUtf8(e.what()));
        return QString();
    }
    // Without a filter, an empty listing still opens the window.
    if (filtro && janela.Dados.IsEmpty()) {
        TMensagemControl::ShowAviso(
            kTitulo, QStringLiteral("Nenhum certificado atende aos critérios de seleção."));
        return QString();
    }
    // Whatever exibir does, only QDialog::Accepted makes the current row count.
    const int r = exibir ? exibir(janela) : janela.exec();
    if (r != QDialog::Accepted)
        return QString();
    return janela.NumeroSerieAtual();
}

}  // namespace dfe
