/*
 * Holds one carrier and its vehicles in cached master and detail tables from opening to save.
 * Abrir fills both, the setters change rows in memory, and Gravar hands the base session its
 * steps: validation, the locked check before a deletion, acceptance and the name of the record.
 * The vehicle count taken at opening ties Abrir to the deletion check. Refusals inside the steps
 * are raised as DbError, and Gravar returns the outcome as a state with a message.
 */
#include "registrations/carriers/store/sessao_transportadora.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "registrations/suppliers/core/fornecedor_gravacao.h"

namespace registrations {

using platform::db::DbError;
using E = TEstadoGravacaoTransportadora;
using namespace mensagens_transportadora;

namespace {

TSessaoMestreDetalhe::TTabelas TabelasTransportadora() {
    return {QStringLiteral("TBTRANSPORTADORA"),
            QStringLiteral("TRA_IDTRANSPORTADORA"),
            QStringLiteral("TBTRANSPCARRO"),
            {QStringLiteral("TCAR_PLACA")},
            QStringLiteral("select TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_DESCRICAO, TCAR_UF, "
                           "TCAR_RNTC, TCAR_RENAVAN\nfrom TBTRANSPCARRO\nwhere "
                           "TCAR_IDTRANSPORTADORA = :CODIGO\norder by TCAR_PLACA"),
            QStringLiteral("TCAR_IDTRANSPORTADORA"),
            QStringLiteral("GEN_TBTRANSPORTADORA_ID")};
}

}  // namespace

TTransportadoraSessaoFireDAC::TTransportadoraSessaoFireDAC(const QString& DefinicaoConexao)
    : TSessaoCadastroEndereco(DefinicaoConexao, TabelasTransportadora()) {}

void TTransportadoraSessaoFireDAC::CarregarCatalogos(platform::db::MemoryTable& UF,
                                                     platform::db::MemoryTable& Cidades) {
    // Only the states are read; the city table is handed back closed.
    LerCatalogos(
        {{QStringLiteral("select UF_IDUF, UF_DESCRICAO from TBUF order by UF_IDUF"), &UF, {}}});
    Cidades.Close();
}

void TTransportadoraSessaoFireDAC::Abrir(int Codigo) {
    AbrirRegistro(Codigo);
    // VerificarExclusao compares this count with the rows it reads again under lock.
    FQuantidadeVeiculosOriginal = FDetalhe.RowCount();
    // Only code 0 gets a new row. A code that was not found leaves the master empty, which the row
    // checks in DefinirValor and AdicionarVeiculo turn into kIndisponivel.
    if (Codigo == 0) {
        const int r = FMestre.AppendRow();
        FMestre.SetValue(r, QStringLiteral("TRA_TPPESSOA"), QStringLiteral("F"));
    }
}

void TTransportadoraSessaoFireDAC::DefinirValor(const QString& Coluna, const QVariant& Valor) {
    if (FMestre.RowCount() == 0)
        throw DbError(kIndisponivel);
    FMestre.SetValue(0, Coluna, Valor);
}

int TTransportadoraSessaoFireDAC::AdicionarVeiculo(const QString& Placa) {
    if (FMestre.RowCount() == 0)
        throw DbError(kIndisponivel);
    // The plate is not judged here: a short one is accepted into the row and refused by
    // EncerrarEdicao at the save.
    const int r = NovaLinhaDetalhe();
    FDetalhe.SetValue(r, QStringLiteral("TCAR_PLACA"), TextoOuNulo(Placa));
    FDetalhe.SetValue(r, QStringLiteral("TCAR_UF"), QStringLiteral("MG"));
    return r;
}

void TTransportadoraSessaoFireDAC::ExcluirVeiculo(int Linha) {
    FDetalhe.DeleteRow(Linha);
}

void TTransportadoraSessaoFireDAC::ValidarTransportadora() const {
    // The mask comes off before the rule because the rule tells a CNPJ from a CPF by length.
    // TRA_INSCESTRG is checked as a state registration only for a CNPJ.
    const TDocumentosTransportadora d{NormalizarDocumentoFornecedor(Texto("TRA_CNPJCPF")),
                                      Texto("TRA_INSCESTRG"), Texto("TRA_ENDCEP"),
                                      Texto("TRA_ENDUF")};
    QString mensagem;
    if (!ValidarDocumentosTransportadora(d, ValidadoresTransportadoraFx(), mensagem))
        throw DbError(mensagem);
}

void TTransportadoraSessaoFireDAC::EncerrarEdicao() {
    // A deletion skips validation, so a carrier with an invalid document or plate can still be
    // removed.
    if (FCodigoExcluido != 0 || FMestre.RowCount() == 0)
        return;
    // An unchanged master is not judged again: a stored carrier with an invalid document can still
    // have its vehicles edited.
    if (MestreAlterado()) {
        // Validation comes before the rewrite, so a refused document or postal code stays in the
        // row as it was typed.
        ValidarTransportadora();
        // The document is kept without its mask, the postal code as its 8 digits.
        NormalizarDocumentoECEP(QStringLiteral("TRA_CNPJCPF"), QStringLiteral("TRA_ENDCEP"));
    }
    // A valid plate is kept trimmed and in upper case.
    ValidarDetalhesAlterados([this](int r) {
        const QString placa = FDetalhe.Value(r, "TCAR_PLACA").toString();
        if (!PlacaTransportadoraValida(placa))
            return kPlacaInvalida;
        if (placa != placa.trimmed().toUpper())
            FDetalhe.SetValue(r, "TCAR_PLACA", placa.trimmed().toUpper());
        return QString();
    });
}

void TTransportadoraSessaoFireDAC::Excluir() {
    // The name is copied before the deletion is marked, so the text that names the record does not
    // depend on the master row afterwards.
    FNomeExcluido = Texto("TRA_RAZAOSOCIAL");
    MarcarExclusao();
}

// Before a deletion: the carrier read again with lock must exist and have as many vehicles
// as when it was opened.
void TTransportadoraSessaoFireDAC::VerificarExclusao() {
    if (!MestreExisteComTrava(FCodigoExcluido))
        throw DbError(kJaExcluida);
    // Only the number of vehicles is compared: 1 at opening and 2 now is refused here, while a
    // vehicle edited elsewhere with the count kept passes and is caught when its delete no longer
    // matches the row as read.
    const auto veiculos = DetalhesComTrava(FCodigoExcluido, {QStringLiteral("TCAR_PLACA")});
    if (veiculos.size() != FQuantidadeVeiculosOriginal)
        throw DbError(kVeiculosMudaram);
}

void TTransportadoraSessaoFireDAC::Aplicar() {
    // kNaoAplicou ends in a space to take the driver's text after it; trimming drops that space
    // when the driver gives none.
    AplicarMestreDetalhe([](const DbError& e) { return (kNaoAplicou + e.Mensagem()).trimmed(); });
}

TResultadoGravacaoTransportadora TTransportadoraSessaoFireDAC::Gravar() {
    TEtapasRegistro etapas;
    etapas.Preparar = [this] {
        EncerrarEdicao();
        return QStringList();
    };
    etapas.Verificar = [this](bool Excluindo) {
        if (Excluindo)
            VerificarExclusao();
    };
    // The saved rows become the new baseline. A session opened with 2 vehicles that saves a third
    // must compare a later deletion with 3, or it would report its own change as another
    // session's.
    etapas.Aceitar = [this] { FQuantidadeVeiculosOriginal = FDetalhe.RowCount(); };
    etapas.Registro = [this](bool Excluindo) {
        return Excluindo ? FNomeExcluido : Texto("TRA_RAZAOSOCIAL");
    };
    TResultadoGravacaoTransportadora resultado;
    // The carrier's code comes back through the second argument, the state and message through the
    // returned value.
    const auto desfecho = GravarRegistro(etapas, resultado.Codigo);
    // Whatever is neither confirmed nor indeterminate is reported as failed.
    resultado.Estado =
        desfecho.Estado == framework::TConfirmacaoCadastro::ccConfirmada      ? E::gtConfirmada
        : desfecho.Estado == framework::TConfirmacaoCadastro::ccIndeterminada ? E::gtIndeterminada
                                                                              : E::gtFalhou;
    resultado.Mensagem = desfecho.Mensagem;
    return resultado;
}

void CarregarListaTransportadoras(platform::db::Connection& Conexao,
                                  platform::db::MemoryTable& Destino) {
    LerConsultas(Conexao, {{QStringLiteral("select TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL, "
                                           "TRA_CNPJCPF, TRA_FONE, TRA_ENDCIDADE, TRA_ENDUF\n"
                                           "from TBTRANSPORTADORA\n"
                                           "order by TRA_RAZAOSOCIAL"),
                            &Destino,
                            {}}});
}

}  // namespace registrations
