#include "registrations/carriers/store/sessao_transportadora.h"

#include "framework/cadastro/store/conflito_gravacao.h"
#include "framework/cadastro/store/gravacao_sessao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "registrations/customers/store/conferencia_sessao.h"
#include "registrations/suppliers/core/fornecedor_gravacao.h"

namespace registrations {

using platform::db::DbError;
using platform::db::ErrorText;
using platform::db::Query;
using platform::db::RowState;
using platform::db::WriteTransaction;
using E = TEstadoGravacaoTransportadora;
using namespace mensagens_transportadora;

namespace {

const QString kSelectMestre =
    QStringLiteral("select * from TBTRANSPORTADORA where TRA_IDTRANSPORTADORA = :CODIGO");
const QString kSelectVeiculos = QStringLiteral(
    "select TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_DESCRICAO, TCAR_UF, TCAR_RNTC, "
    "TCAR_RENAVAN\nfrom TBTRANSPCARRO\nwhere TCAR_IDTRANSPORTADORA = :CODIGO\n"
    "order by TCAR_PLACA");
const QString kComTrava = QStringLiteral(" with lock");

QVariant TextoOuNulo(const QString& texto) {
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

}  // namespace

TTransportadoraSessaoFireDAC::TTransportadoraSessaoFireDAC(const QString& DefinicaoConexao)
    : FConexao(framework::CriarConexaoTransacional(DefinicaoConexao)),
      FMestre(QStringLiteral("TBTRANSPORTADORA"), {QStringLiteral("TRA_IDTRANSPORTADORA")}),
      FVeiculos(QStringLiteral("TBTRANSPCARRO"), {QStringLiteral("TCAR_PLACA")}) {
    FMestre.SetWhereMode(platform::db::WhereMode::AllColumns);
    FVeiculos.SetWhereMode(platform::db::WhereMode::AllColumns);
}

TTransportadoraSessaoFireDAC::~TTransportadoraSessaoFireDAC() = default;

void TTransportadoraSessaoFireDAC::CarregarCatalogos(platform::db::MemoryTable& UF,
                                                     platform::db::MemoryTable& Cidades) {
    try {
        Query q(*FConexao);
        q.Open(QStringLiteral("select UF_IDUF, UF_DESCRICAO from TBUF order by UF_IDUF"));
        UF.CopyFrom(q);
        q.Close();
    } catch (...) {
        FConexao->Close();
        throw;
    }
    FConexao->Close();
    Cidades.Close();
}

void TTransportadoraSessaoFireDAC::CarregarCidades(platform::db::MemoryTable& Cidades,
                                                   const QString& UF) {
    try {
        Query q(*FConexao);
        q.Open(QStringLiteral("select CID_CODIBGE, CID_DESCRICAO, CID_UF from TBCIDADE\n"
                              "where CID_UF = :UF order by CID_DESCRICAO collate PT_BR"),
               {UF});
        Cidades.CopyFrom(q);
        q.Close();
    } catch (...) {
        FConexao->Close();
        throw;
    }
    FConexao->Close();
}

void TTransportadoraSessaoFireDAC::Abrir(int Codigo) {
    try {
        FMestre.Load(*FConexao, kSelectMestre, {Codigo});
        FVeiculos.Load(*FConexao, kSelectVeiculos, {Codigo});
    } catch (...) {
        if (!FConexao->InTransaction())
            FConexao->Close();
        throw;
    }
    FCodigoExcluido = 0;
    FCodigo = FMestre.RowCount() > 0 ? Codigo : 0;
    FQuantidadeVeiculosOriginal = FVeiculos.RowCount();
    if (Codigo == 0) {
        const int r = FMestre.AppendRow();
        FMestre.SetValue(r, QStringLiteral("TRA_TPPESSOA"), QStringLiteral("F"));
    }
    if (!FConexao->InTransaction())
        FConexao->Close();
}

QVariant TTransportadoraSessaoFireDAC::Valor(const QString& Coluna) const {
    return FMestre.RowCount() > 0 ? FMestre.Value(0, Coluna) : QVariant();
}

void TTransportadoraSessaoFireDAC::DefinirValor(const QString& Coluna, const QVariant& Valor) {
    if (FMestre.RowCount() == 0)
        throw DbError(kIndisponivel);
    FMestre.SetValue(0, Coluna, Valor);
}

QString TTransportadoraSessaoFireDAC::Texto(const QString& Coluna) const {
    return Valor(Coluna).toString().trimmed();
}

int TTransportadoraSessaoFireDAC::AdicionarVeiculo(const QString& Placa) {
    if (FMestre.RowCount() == 0)
        throw DbError(kIndisponivel);
    const int r = FVeiculos.AppendRow();
    if (FCodigo > 0)
        FVeiculos.SetValue(r, QStringLiteral("TCAR_IDTRANSPORTADORA"), FCodigo);
    FVeiculos.SetValue(r, QStringLiteral("TCAR_PLACA"), TextoOuNulo(Placa));
    FVeiculos.SetValue(r, QStringLiteral("TCAR_UF"), QStringLiteral("MG"));
    return r;
}

void TTransportadoraSessaoFireDAC::ExcluirVeiculo(int Linha) {
    FVeiculos.DeleteRow(Linha);
}

void TTransportadoraSessaoFireDAC::ValidarTransportadora() const {
    const TDocumentosTransportadora d{NormalizarDocumentoFornecedor(Texto("TRA_CNPJCPF")),
                                      Texto("TRA_INSCESTRG"), Texto("TRA_ENDCEP"),
                                      Texto("TRA_ENDUF")};
    QString mensagem;
    if (!ValidarDocumentosTransportadora(d, ValidadoresTransportadoraFx(), mensagem))
        throw DbError(mensagem);
}

void TTransportadoraSessaoFireDAC::EncerrarEdicao() {
    if (FCodigoExcluido != 0 || FMestre.RowCount() == 0)
        return;
    const RowState estado = FMestre.State(0);
    if (estado == RowState::Modified || estado == RowState::Inserted) {
        ValidarTransportadora();
        // The document is kept without its mask, the postal code as its 8 digits.
        const QVariant documento = Valor("TRA_CNPJCPF");
        const QString normalizado = NormalizarDocumentoFornecedor(documento.toString());
        if (!documento.isNull() && documento.toString() != normalizado)
            FMestre.SetValue(0, "TRA_CNPJCPF", TextoOuNulo(normalizado));
        QString cep = Texto("TRA_ENDCEP");
        cep.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
        if (!Valor("TRA_ENDCEP").isNull() && Valor("TRA_ENDCEP").toString() != cep)
            FMestre.SetValue(0, "TRA_ENDCEP", TextoOuNulo(cep));
    }
    for (int r = 0; r < FVeiculos.RowCount(); ++r) {
        if (FVeiculos.State(r) == RowState::Unchanged)
            continue;
        const QString placa = FVeiculos.Value(r, "TCAR_PLACA").toString();
        if (!PlacaTransportadoraValida(placa))
            throw DbError(kPlacaInvalida);
        if (placa != placa.trimmed().toUpper())
            FVeiculos.SetValue(r, "TCAR_PLACA", placa.trimmed().toUpper());
    }
}

void TTransportadoraSessaoFireDAC::Excluir() {
    FCodigoExcluido = Valor("TRA_IDTRANSPORTADORA").toInt();
    FNomeExcluido = Texto("TRA_RAZAOSOCIAL");
    for (int r = FVeiculos.RowCount() - 1; r >= 0; --r)
        FVeiculos.DeleteRow(r);
    FMestre.DeleteRow(0);
}

// Before a deletion: the carrier read again with lock must exist and have as many vehicles
// as when it was opened.
void TTransportadoraSessaoFireDAC::VerificarExclusao() {
    {
        Query q(*FConexao);
        q.Open(kSelectMestre + kComTrava, {FCodigoExcluido});
        const bool existe = !q.Eof();
        q.Close();
        if (!existe)
            throw DbError(kJaExcluida);
    }
    const auto veiculos = LerLinhasSessao(*FConexao, kSelectVeiculos + kComTrava, FCodigoExcluido,
                                          {QStringLiteral("TCAR_PLACA")});
    if (veiculos.size() != FQuantidadeVeiculosOriginal)
        throw DbError(kVeiculosMudaram);
}

void TTransportadoraSessaoFireDAC::AtribuirCodigo() {
    if (FCodigoExcluido != 0 || FMestre.RowCount() == 0)
        return;
    if (FMestre.Value(0, "TRA_IDTRANSPORTADORA").isNull()) {
        FCodigo = int(FConexao->GenId(QStringLiteral("GEN_TBTRANSPORTADORA_ID")));
        FMestre.SetValue(0, "TRA_IDTRANSPORTADORA", FCodigo);
    }
    for (int r = 0; r < FVeiculos.RowCount(); ++r)
        if (FVeiculos.State(r) == RowState::Inserted)
            FVeiculos.SetValue(r, "TCAR_IDTRANSPORTADORA", FCodigo);
}

void TTransportadoraSessaoFireDAC::Aplicar() {
    FErroAplicacaoCache.clear();
    try {
        FVeiculos.ApplyDeletes(*FConexao);
        FMestre.ApplyDeletes(*FConexao);
        FMestre.ApplyWrites(*FConexao);
        FVeiculos.ApplyWrites(*FConexao);
    } catch (const DbError& e) {
        FErroAplicacaoCache = e.Mensagem();
        if (framework::ConflitoDeGravacao(e))
            throw;  // the save names the conflict in its own words
        throw DbError((kNaoAplicou + FErroAplicacaoCache).trimmed());
    }
}

bool TTransportadoraSessaoFireDAC::ConferirGravacao() {
    if (FCodigoExcluido != 0) {
        Query q(*FConexao);
        q.Open(QStringLiteral("select (select count(*) from TBTRANSPORTADORA where "
                              "TRA_IDTRANSPORTADORA = :A) + (select count(*) from TBTRANSPCARRO "
                              "where TCAR_IDTRANSPORTADORA = :B) from RDB$DATABASE"),
               {FCodigoExcluido, FCodigoExcluido});
        const qint64 restantes = q.Fields(0).AsLargeInt();
        q.Close();
        return restantes == 0;
    }
    return MestreConfere(*FConexao, kSelectMestre, FCodigo, FMestre) &&
           DetalheConfere(*FConexao, kSelectVeiculos, FCodigo, FVeiculos,
                          {QStringLiteral("TCAR_PLACA")});
}

void TTransportadoraSessaoFireDAC::ConfirmarTransacao(WriteTransaction& Transacao) {
    Transacao.Commit();
}

void TTransportadoraSessaoFireDAC::LiberarConexao() {
    FConexao->Close();
}

TResultadoGravacaoTransportadora TTransportadoraSessaoFireDAC::Gravar() {
    TResultadoGravacaoTransportadora resultado;
    const bool excluindo = FCodigoExcluido != 0;
    framework::TEtapasGravacaoSessao etapas;
    etapas.Preparar = [this] {
        EncerrarEdicao();
        return QStringList();
    };
    etapas.Escrever = [this, excluindo, &resultado] {
        if (excluindo)
            VerificarExclusao();
        AtribuirCodigo();
        Aplicar();
        resultado.Codigo = excluindo ? FCodigoExcluido : FCodigo;
    };
    etapas.Conferir = [this] { return ConferirGravacao(); };
    etapas.Confirmar = [this](WriteTransaction& tx) { ConfirmarTransacao(tx); };
    etapas.Aceitar = [this] {
        FMestre.AcceptChanges();
        FVeiculos.AcceptChanges();
        FQuantidadeVeiculosOriginal = FVeiculos.RowCount();
    };
    etapas.Liberar = [this] { LiberarConexao(); };
    etapas.Registro = [this, excluindo] {
        return excluindo ? FNomeExcluido : Texto("TRA_RAZAOSOCIAL");
    };
    const auto desfecho = framework::GravarSessaoEmTransacao(*FConexao, etapas);
    resultado.Estado =
        desfecho.Estado == framework::TConfirmacaoCadastro::ccConfirmada      ? E::gtConfirmada
        : desfecho.Estado == framework::TConfirmacaoCadastro::ccIndeterminada ? E::gtIndeterminada
                                                                              : E::gtFalhou;
    resultado.Mensagem = desfecho.Mensagem;
    return resultado;
}

void CarregarListaTransportadoras(platform::db::Connection& Conexao,
                                  platform::db::MemoryTable& Destino) {
    try {
        Query q(Conexao);
        q.Open(
            QStringLiteral("select TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL, TRA_CNPJCPF, "
                           "TRA_FONE, TRA_ENDCIDADE, TRA_ENDUF\n"
                           "from TBTRANSPORTADORA\n"
                           "order by TRA_RAZAOSOCIAL"));
        Destino.CopyFrom(q);
        q.Close();
    } catch (...) {
        Conexao.Close();
        throw;
    }
    Conexao.Close();
}

}  // namespace registrations
