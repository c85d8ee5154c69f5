/*
 * Lets the user pick a vehicle from a list and hands back its plate. SelecionarPlaca runs the
 * whole path: it loads the rows with Carregar, shows the dialog modally and takes the plate that
 * btConfirmaClick stored in FPlaca. The rows are copied into memory and the connection is closed
 * before the dialog opens, so none is held while the user chooses.
 */
#include "registrations/vehicles/ui/frm_carro_busca.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/grade_dados.h"

#include <QLabel>

namespace registrations {

TfrmCarroBusca::TfrmCarroBusca(QWidget* parent) : framework::TfrmBasicaBusca(parent) {
    setObjectName(QStringLiteral("frmCarroBusca"));
    setWindowTitle(QStringLiteral("Caixa de Busca"));
    lbDescTela->setText(QStringLiteral("Procurar por carro"));
    // The first item of each entry is a field name of the query in Carregar; renaming a column
    // there means renaming it here. The plate has to stay first, as the initial sort goes by
    // position.
    gridDados->DefinirColunas({{"PLACA", QStringLiteral("Placa"), 80},
                               {"COR", QStringLiteral("Cor"), 110},
                               {"MARCA", QStringLiteral("Marca"), 120},
                               {"MODELO", QStringLiteral("Modelo"), 140},
                               {"ANO_FABRICACAO", QStringLiteral("Ano Fabr."), 70},
                               {"ANO_MODELO", QStringLiteral("Ano Mod."), 70},
                               {"ID_CLIENTE", QString::fromUtf8("Cód.Cliente"), 80},
                               {"RAZAO_SOCIAL", QStringLiteral("Nome do Cliente"), 240},
                               {"CNPJ_CPF", QStringLiteral("CNPJ / CPF"), 130}});
    resize(1100, 520);
}

// Defined here because the header only declares Connection, and destroying the unique_ptr needs
// the complete type.
TfrmCarroBusca::~TfrmCarroBusca() = default;

void TfrmCarroBusca::Carregar(const QString& DefinicaoConexao, bool IncluirSemOS) {
    FConexao = std::make_unique<platform::db::Connection>(DefinicaoConexao);
    // In a union the first select names the result columns, so the second one needs no aliases but
    // must keep the same order and number of columns.
    QString sql = QStringLiteral(
        "select PLACA, COR, MARCA, MODELO, cast(ANO_FABRICACAO as integer) as ANO_FABRICACAO, "
        "cast(ANO_MODELO as integer) as ANO_MODELO, cast(ID_CLIENTE as integer) as ID_CLIENTE, "
        "RAZAO_SOCIAL, CNPJ_CPF\n"
        "from VW_CARROCLIENTE");
    // Adds the vehicles absent from VW_CARROCLIENTE; without the not exists, a vehicle with orders
    // would be listed again without its customer. The customer columns are null for these rows.
    if (IncluirSemOS)
        sql += QStringLiteral(
            "\nunion all\n"
            "select V.PLACA, V.CARRO_COR, V.CARRO_MARCA, V.CARRO_MODELO,\n"
            "  cast(V.ANO_FABRICACAO as integer), cast(V.ANO_MODELO as integer), cast(null as "
            "integer), null, null\n"
            "from VW_CARRO V\n"
            "where not exists (select 1 from VW_CARROCLIENTE C where C.PLACA = V.PLACA)");
    try {
        platform::db::Query q(*FConexao);
        q.Open(sql);
        Dados.CopyFrom(q);
        q.Close();
    } catch (...) {
        FConexao->Close();
        throw;
    }
    FConexao->Close();
    for (int i = 0; i < Dados.FieldCount(); ++i) {
        auto& f = Dados.FieldDefRef(i);
        f.readOnly = true;
        f.size = 0;
        if (f.name.startsWith(QLatin1String("ANO_")))
            f.displayFormat = QStringLiteral("0000");
        else if (f.name == QLatin1String("ID_CLIENTE"))
            f.displayFormat = QStringLiteral("00000");
    }
    // Replaces the stored digits with the formatted document, so 52998224725 becomes
    // 529.982.247-25. Rows without a customer have no document and are left as they are.
    for (int i = 0; i < Dados.RecordCount(); ++i) {
        Dados.MoveTo(i);
        const QString documento = Dados.Value(QStringLiteral("CNPJ_CPF")).toString().trimmed();
        if (!documento.isEmpty())
            Dados.SetValue(QStringLiteral("CNPJ_CPF"),
                           platform::fxutil::FormatarCPFouCNPJ(documento));
    }
    // The loop above leaves the data on the last row; this returns to the first before the form is
    // told of the new data.
    Dados.First();
    DadosAlterados();
    gridDados->Ordenar(0);
}

bool TfrmCarroBusca::SelecionarPlaca(QWidget* Proprietario, const QString& DefinicaoConexao,
                                     QString& Placa, bool IncluirSemOS) {
    // Cleared before anything can fail, so each path that answers false leaves the plate empty,
    // whatever the caller passed in.
    Placa.clear();
    TfrmCarroBusca janela(Proprietario);
    try {
        // Loading comes before exec, so after a failure the user sees only the error message and
        // not an empty search window.
        janela.Carregar(DefinicaoConexao, IncluirSemOS);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(
            QString::fromUtf8("Não foi possível carregar os veículos: ") +
            platform::db::ErrorText(e));
        return false;
    }
    if (janela.exec() != QDialog::Accepted || janela.FPlaca.isEmpty())
        return false;
    Placa = janela.FPlaca;
    return true;
}

// Without a selected row nothing happens and the dialog stays open. The plate is stored before the
// base handler runs, since that handler completes the confirmation and SelecionarPlaca reads
// FPlaca once exec returns.
void TfrmCarroBusca::btConfirmaClick() {
    if (!TemRegistroSelecionado())
        return;
    FPlaca = Dados.Value(QStringLiteral("PLACA")).toString().trimmed();
    FRetorno = FPlaca;
    framework::TfrmBasicaBusca::btConfirmaClick();
}

}  // namespace registrations
