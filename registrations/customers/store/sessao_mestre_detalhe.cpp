/*
 * Keeps one master row and its detail rows in cached tables and stores their changes through a
 * single connection that is closed between uses. AbrirRegistro fills the cache, and edits and
 * MarcarExclusao change only the cache. GravarRegistro then hands a set of steps to the
 * framework's transactional save, while an import keeps its own transaction open and calls
 * EscreverImportado for a record. Both paths assign codes, apply the cache, read the rows back and
 * only then accept the changes. FCodigo and FCodigoExcluido tell those steps which record is open
 * and whether the save is a deletion.
 */
#include "registrations/customers/store/sessao_mestre_detalhe.h"

#include "framework/cadastro/store/conflito_gravacao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/validadores_cadastro.h"
#include "registrations/customers/core/ficha_cliente.h"
#include "registrations/customers/core/mensagens_cadastro.h"
#include "registrations/customers/store/conferencia_sessao.h"

namespace registrations {

using platform::db::DbError;
using platform::db::Query;

namespace {

// Appended to a finished select, hence the leading space. Firebird accepts the clause only on a
// plain select of one table, so SelectDetalhe must have no join, distinct or aggregate.
const QString kComTrava = QStringLiteral(" with lock");

}  // namespace

// Members initialise in declaration order, not in the order of this list: FMestre and FDetalhe
// read the parameter before FTabelas moves from it, and FSelectMestre reads the member FTabelas
// afterwards. Moving FTabelas above the cached tables in the class would hand them empty names.
TSessaoMestreDetalhe::TSessaoMestreDetalhe(const QString& DefinicaoConexao, TTabelas Tabelas)
    : FConexao(framework::CriarConexaoTransacional(DefinicaoConexao)),
      FMestre(Tabelas.Mestre, {Tabelas.ChaveMestre}),
      FDetalhe(Tabelas.Detalhe, Tabelas.ChaveDetalhe),
      FTabelas(std::move(Tabelas)),
      FSelectMestre(QStringLiteral("select * from %1 where %2 = :CODIGO")
                        .arg(FTabelas.Mestre, FTabelas.ChaveMestre)) {
    FMestre.SetWhereMode(platform::db::WhereMode::AllColumns);
    FDetalhe.SetWhereMode(platform::db::WhereMode::AllColumns);
}

TSessaoMestreDetalhe::~TSessaoMestreDetalhe() {
    // An import still open here was never confirmed, so it is undone. The text Rollback returns is
    // dropped, since a destructor should not throw.
    if (FImportacao)
        FImportacao->Rollback();
}

void TSessaoMestreDetalhe::ConfirmarTransacao(platform::db::WriteTransaction& Transacao) {
    Transacao.Commit();
}

void TSessaoMestreDetalhe::LiberarConexao() {
    FConexao->Close();
}

QVariant TSessaoMestreDetalhe::ValorMestre(const QString& Coluna) const {
    return FMestre.RowCount() > 0 ? FMestre.Value(0, Coluna) : QVariant();
}

QString TSessaoMestreDetalhe::TextoMestre(const QString& Coluna) const {
    return ValorMestre(Coluna).toString().trimmed();
}

QVariant TSessaoMestreDetalhe::TextoOuNulo(const QString& Texto) {
    return Texto.isEmpty() ? QVariant() : QVariant(Texto);
}

// A failure in one query skips the remaining ones, closes the connection and rethrows; tables
// already read keep their new rows.
void LerConsultas(platform::db::Connection& Conexao, const QVector<TConsultaTabela>& Consultas) {
    try {
        for (const TConsultaTabela& c : Consultas) {
            Query q(Conexao);
            q.Open(c.Sql, c.Valores);
            c.Destino->CopyFrom(q);
            q.Close();
        }
    } catch (...) {
        Conexao.Close();
        throw;
    }
    Conexao.Close();
}

void TSessaoMestreDetalhe::LerCidades(platform::db::MemoryTable& Cidades, const QString& UF) {
    LerCatalogos({{QStringLiteral("select CID_CODIBGE, CID_DESCRICAO, CID_UF from TBCIDADE where "
                                  "CID_UF = :UF order by CID_DESCRICAO collate PT_BR"),
                   &Cidades,
                   {UF}}});
}

// The open transaction lives on this same connection, so closing it after a read in the middle of
// an import would cut that import short. Hence the InTransaction test on both exits.
void TSessaoMestreDetalhe::LerAbertura(const std::function<void()>& Leitura) {
    try {
        Leitura();
    } catch (...) {
        if (!FConexao->InTransaction())
            FConexao->Close();
        throw;
    }
    if (!FConexao->InTransaction())
        FConexao->Close();
}

void TSessaoMestreDetalhe::CarregarMestreDetalhe(int Codigo) {
    FMestre.Load(*FConexao, FSelectMestre, {Codigo});
    FDetalhe.Load(*FConexao, FTabelas.SelectDetalhe, {Codigo});
}

void TSessaoMestreDetalhe::AbrirRegistro(int Codigo, const std::function<void()>& Leitura) {
    LerAbertura([this, Codigo, &Leitura] {
        CarregarMestreDetalhe(Codigo);
        if (Leitura)
            Leitura();
    });
    // Reached only when every read succeeded. A code that is not in the table leaves FCodigo at 0:
    // opening 7 with no such row gives 0, not 7.
    FCodigoExcluido = 0;
    FCodigo = FMestre.RowCount() > 0 ? Codigo : 0;
}

bool TSessaoMestreDetalhe::MestreAlterado() const {
    if (FMestre.RowCount() == 0)
        return false;
    const platform::db::RowState estado = FMestre.State(0);
    return estado == platform::db::RowState::Modified || estado == platform::db::RowState::Inserted;
}

// Stops at the first failure, in the order document, state registration, postal code. An empty
// document passes the first check but is still handed to ExigeInscricao, which decides for that
// case too.
void TSessaoMestreDetalhe::ValidarDocumentos(
    const QString& ColunaDocumento,
    const std::function<bool(const QString& Documento)>& ExigeInscricao,
    const QString& ColunaInscricao, const QString& ColunaCEP, const QString& UF) const {
    using namespace mensagens_cadastro;
    const QString documento = NormalizarDocumento(ValorMestre(ColunaDocumento).toString());
    if (!documento.isEmpty() && !platform::fxutil::DocumentoCPFCNPJValido(documento))
        throw DbError(kDocumentoInvalido);
    if (ExigeInscricao(documento)) {
        QString mensagem;
        if (!platform::fxutil::InscricaoEstadualValida(TextoMestre(ColunaInscricao), UF, mensagem))
            throw DbError(kInscricaoInvalida + mensagem);
    }
    if (!platform::fxutil::CEPValido(TextoMestre(ColunaCEP), UF))
        throw DbError(kCEPInvalido);
}

void TSessaoMestreDetalhe::ValidarDetalhesAlterados(
    const std::function<QString(int Linha)>& Falta) const {
    for (int r = 0; r < FDetalhe.RowCount(); ++r) {
        if (FDetalhe.State(r) == platform::db::RowState::Unchanged)
            continue;
        const QString falta = Falta(r);
        if (!falta.isEmpty())
            throw DbError(falta);
    }
}

// Values are written only when the text really differs, so a row already in this form is not
// touched. The null tests also cover an empty FMestre, for which ValorMestre gives null and row 0
// must not be written. A document made only of mask characters ends up null, and "30.130-010"
// becomes "30130010".
void TSessaoMestreDetalhe::NormalizarDocumentoECEP(const QString& ColunaDocumento,
                                                   const QString& ColunaCEP) {
    const QVariant documento = ValorMestre(ColunaDocumento);
    const QString normalizado = NormalizarDocumento(documento.toString());
    if (!documento.isNull() && documento.toString() != normalizado)
        FMestre.SetValue(0, ColunaDocumento, TextoOuNulo(normalizado));
    // An accepted postal code ("99999-999", "99.999-999") is kept as its 8 digits.
    QString cep = TextoMestre(ColunaCEP);
    cep.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    if (!ValorMestre(ColunaCEP).isNull() && ValorMestre(ColunaCEP).toString() != cep)
        FMestre.SetValue(0, ColunaCEP, TextoOuNulo(cep));
}

int TSessaoMestreDetalhe::NovaLinhaDetalhe() {
    const int r = FDetalhe.AppendRow();
    if (FCodigo > 0)
        FDetalhe.SetValue(r, FTabelas.CodigoDetalhe, FCodigo);
    return r;
}

// Needs an open master that already has its code, because 0 in FCodigoExcluido means no deletion.
// The code is read before the row is deleted, and the details go from last to first so that the
// indexes still to visit stay valid.
void TSessaoMestreDetalhe::MarcarExclusao() {
    FCodigoExcluido = ValorMestre(FTabelas.ChaveMestre).toInt();
    for (int r = FDetalhe.RowCount() - 1; r >= 0; --r)
        FDetalhe.DeleteRow(r);
    FMestre.DeleteRow(0);
}

// The lock lasts until the transaction ends, so call this inside the write transaction for the
// answer to hold until the commit.
bool TSessaoMestreDetalhe::MestreExisteComTrava(int Codigo) {
    Query q(*FConexao);
    q.Open(FSelectMestre + kComTrava, {Codigo});
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

QVector<QVector<QVariant>> TSessaoMestreDetalhe::DetalhesComTrava(int Codigo,
                                                                  const QStringList& Campos) {
    return LerLinhasSessao(*FConexao, FTabelas.SelectDetalhe + kComTrava, Codigo, Campos);
}

void TSessaoMestreDetalhe::AplicarMestreDetalhe(
    const std::function<QString(const DbError&)>& Falha) {
    try {
        // Details are deleted before their master and written after it, so at no point does a
        // detail row refer to a master that is not there.
        FDetalhe.ApplyDeletes(*FConexao);
        FMestre.ApplyDeletes(*FConexao);
        FMestre.ApplyWrites(*FConexao);
        FDetalhe.ApplyWrites(*FConexao);
    } catch (const DbError& e) {
        if (framework::ConflitoDeGravacao(e))
            throw;  // the save names the conflict in its own words
        throw DbError(Falha(e));
    }
}

// A master that already has a code keeps it, so a repeated save draws no second one. Generators in
// Firebird ignore rollback, so a save that fails after this leaves a gap in the codes. Only
// inserted details with no code are filled, which are those NovaLinhaDetalhe added while FCodigo
// was 0.
void TSessaoMestreDetalhe::AtribuirCodigo() {
    if (FTabelas.Gerador.isEmpty() || FCodigoExcluido != 0 || FMestre.RowCount() == 0)
        return;
    if (FMestre.Value(0, FTabelas.ChaveMestre).isNull()) {
        FCodigo = int(FConexao->GenId(FTabelas.Gerador));
        FMestre.SetValue(0, FTabelas.ChaveMestre, FCodigo);
    }
    for (int r = 0; r < FDetalhe.RowCount(); ++r)
        if (FDetalhe.State(r) == platform::db::RowState::Inserted &&
            FDetalhe.Value(r, FTabelas.CodigoDetalhe).isNull())
            FDetalhe.SetValue(r, FTabelas.CodigoDetalhe, FCodigo);
}

bool TSessaoMestreDetalhe::ConferirGravacao() {
    if (FCodigoExcluido == 0)
        return MestreConfere(*FConexao, FSelectMestre, FCodigo, FMestre) &&
               DetalheConfere(*FConexao, FTabelas.SelectDetalhe, FCodigo, FDetalhe,
                              FTabelas.ChaveDetalhe);
    // Adds the two counts in one row: no master and two details left gives 0 + 2 = 2, and the
    // deletion is refused.
    Query q(*FConexao);
    q.Open(
        QStringLiteral("select (select count(*) from %1 where %2 = :A) + (select count(*) "
                       "from %3 where %4 = :B) from RDB$DATABASE")
            .arg(FTabelas.Mestre, FTabelas.ChaveMestre, FTabelas.Detalhe, FTabelas.CodigoDetalhe),
        {FCodigoExcluido, FCodigoExcluido});
    const qint64 restantes = q.Fields(0).AsLargeInt();
    q.Close();
    return restantes == 0;
}

framework::TDesfechoGravacaoSessao TSessaoMestreDetalhe::GravarRegistro(
    const TEtapasRegistro& Etapas, int& Codigo) {
    const bool excluindo = FCodigoExcluido != 0;
    framework::TEtapasGravacaoSessao etapas;
    etapas.Preparar = Etapas.Preparar;
    // Verificar runs before AtribuirCodigo so that a refused save uses up no code. Codigo is set
    // last, so a failure leaves the caller's value as it was. The steps hold Etapas and Codigo by
    // reference and are valid only during this call.
    etapas.Escrever = [this, excluindo, &Etapas, &Codigo] {
        Etapas.Verificar(excluindo);
        AtribuirCodigo();
        Aplicar();
        Codigo = excluindo ? FCodigoExcluido : FCodigo;
    };
    etapas.Conferir = [this] { return ConferirGravacao(); };
    etapas.Confirmar = [this](platform::db::WriteTransaction& tx) { ConfirmarTransacao(tx); };
    etapas.Aceitar = [this, &Etapas] {
        AceitarAlteracoes();
        if (Etapas.Aceitar)
            Etapas.Aceitar();
    };
    etapas.Liberar = [this] { LiberarConexao(); };
    etapas.Registro = [&Etapas, excluindo] { return Etapas.Registro(excluindo); };
    return framework::GravarSessaoEmTransacao(*FConexao, etapas);
}

void TSessaoMestreDetalhe::AceitarAlteracoes() {
    FMestre.AcceptChanges();
    FDetalhe.AcceptChanges();
}

// Neither commits nor rolls back. When a check, a write or the read-back throws, the import's
// transaction stays open and the caller must end it with ReverterImportacaoAberta.
void TSessaoMestreDetalhe::EscreverImportado() {
    EncerrarEdicao();
    VerificarDocumentoDuplicado();
    AtribuirCodigo();
    Aplicar();
    if (!ConferirGravacao())
        throw DbError(mensagens_cadastro::kDivergem);
    AceitarAlteracoes();
}

void TSessaoMestreDetalhe::IniciarImportacaoReservando(const QStringList& Tabelas) {
    FImportacao = std::make_unique<platform::db::WriteTransaction>(*FConexao, Tabelas);
    FImportacao->Start();
}

// Needs a started import. If the commit throws, FImportacao stays set, so ReverterImportacaoAberta
// or the destructor can still roll it back.
void TSessaoMestreDetalhe::ConfirmarImportacaoAberta() {
    ConfirmarTransacao(*FImportacao);
    FImportacao.reset();
    FConexao->Close();
}

// Does nothing without an open import, so it can be called on any failure path. The rollback's
// error is raised only after the transaction is dropped and the connection closed.
void TSessaoMestreDetalhe::ReverterImportacaoAberta() {
    if (!FImportacao)
        return;
    const QString falha = FImportacao->Rollback();
    FImportacao.reset();
    FConexao->Close();
    if (!falha.isEmpty())
        throw DbError(falha);
}

// Two rows are enough to tell a single match from an ambiguous one: three customers with the same
// document give Quantidade 2. The select has no order, so with 2 the code returned may be either
// one. A document that is empty once normalised gives 0 and 0 without a query.
int TSessaoMestreDetalhe::LocalizarDocumento(const QString& ColunaDocumento,
                                             const QString& Documento, int& Quantidade) {
    Quantidade = 0;
    const QString documento = NormalizarDocumento(Documento);
    if (documento.isEmpty())
        return 0;
    Query q(*FConexao);
    q.Open(QStringLiteral("select first 2 %1 from %2 where %3 = :DOCUMENTO")
               .arg(FTabelas.ChaveMestre, FTabelas.Mestre,
                    ExpressaoDocumentoNormalizado(ColunaDocumento)),
           {documento});
    int codigo = 0;
    while (!q.Eof()) {
        if (Quantidade == 0)
            codigo = q.Fields(0).AsInteger();
        ++Quantidade;
        q.Next();
    }
    q.Close();
    return codigo;
}

}  // namespace registrations
