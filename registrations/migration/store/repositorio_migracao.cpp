/*
 * Looks up, exports and imports registrations for the migration over a connection that each
 * repository owns. Lookups and exports use read-only default transaction options, while a product
 * import runs between Iniciar and Confirmar or Reverter in a transaction that may write. For each
 * product, Importar checks the texts, finds or creates the unit, department, section and brand,
 * writes the product row, and then adds the barcode and the stock movement. The closing function
 * hands out the lookups and the three import routes; customers and suppliers go through session
 * classes of their own.
 */
#include "registrations/migration/store/repositorio_migracao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "registrations/customers/core/ficha_cliente.h"
#include "registrations/customers/store/sessao_cliente.h"
#include "registrations/suppliers/store/sessao_fornecedor.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

namespace registrations {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;

namespace {

// The tables in which ResolverAuxiliares may create rows while importing. It searches first and
// inserts afterwards, so Iniciar reserves them for the whole transaction to keep other writers
// from coming in between.
const QStringList kTabelasReservadas{QStringLiteral("TBUNIDADE"), QStringLiteral("TBDEPARTAMENTO"),
                                     QStringLiteral("TBSECAO"), QStringLiteral("TBMARCA")};

// An empty cell is stored as null, not as an empty text.
QVariant TextoOuNulo(const QString& texto) {
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

// Keeps the Currency type inside the variant, so an amount is not turned into a floating-point
// number on its way to a parameter.
QVariant Moeda(Currency v) {
    return QVariant::fromValue(v);
}

// A value as a template cell: numbers with a decimal comma and no thousands separator (so
// that the template validates and imports back to the same value), texts without the
// padding of CHAR columns, nothing for a null.
QString TextoExportado(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return {};
    // Currency is a type registered by the program and has no constant for the switch below, so it
    // is recognised here first.
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        QString s = v.value<Currency>().ToString(4, QChar(','));
        // Four decimals are written first, so the zeros end at the comma at the latest:
        // "1234,5000" becomes "1234,5", and "10,0000" becomes "10," and then "10", keeping the
        // zero of the ten.
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char(',')))
            s.chop(1);
        return s;
    }
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // The four fixed decimals guarantee a point, so the pattern cannot eat zeros of the
            // whole part: 12.5000 gives "12,5" and 10.0000 gives "10". The point becomes a comma
            // only after the trimming, because the pattern looks for a point.
            return QString::number(v.toDouble(), 'f', 4)
                .remove(QRegularExpression(QStringLiteral("\\.?0+$")))
                .replace(QLatin1Char('.'), QLatin1Char(','));
        case QMetaType::QString: {
            QString s = v.toString();
            // Only the end is cut; leading blanks belong to the stored text and stay.
            while (s.endsWith(QLatin1Char(' ')))
                s.chop(1);
            return s;
        }
        default:
            return v.toString();
    }
}

}  // namespace

TRepositorioMigracaoFireDAC::TRepositorioMigracaoFireDAC(const QString& DefinicaoConexao)
    : FConexao(framework::CriarConexaoFireDAC(DefinicaoConexao)) {
    // A link restored on its own would have lost the open transaction with the rows already
    // written in it. A break must therefore surface as an error instead of letting the import go
    // on.
    FConexao->SetAutoReconnect(false);
    // Sets the default options before the first statement runs, so even the first lookup is
    // read-only and has a limited wait.
    DefinirEsperaBloqueio(kEsperaBloqueioMigracao);
}

TRepositorioMigracaoFireDAC::~TRepositorioMigracaoFireDAC() {
    // The prepared queries were built on the connection, so they go before it is rolled back and
    // closed.
    FBuscaProduto.reset();
    FBuscaCliente.reset();
    FBuscaFornecedor.reset();
    // An import left without Confirmar is undone here. Nothing may escape, since an exception
    // leaving a destructor ends the program.
    try {
        if (FConexao->InTransaction())
            FConexao->Rollback();
    } catch (...) {
        // Closing the link ends the transaction anyway.
    }
}

// Sets the defaults for transactions started later. Iniciar copies them, so the isolation and the
// lock wait chosen here hold for the import too, and only the read-only mark and the reservations
// differ.
void TRepositorioMigracaoFireDAC::DefinirEsperaBloqueio(int Segundos) {
    FEsperaBloqueio = Segundos;
    platform::db::TransactionOptions o = FConexao->DefaultTransactionOptions();
    o.isolation = platform::db::Isolation::ReadCommitted;
    // The lookups, previews and exports only read: as read-only statements they end without
    // a write to the transaction inventory, which a validation of thousands of rows would
    // otherwise pay once per lookup.
    o.readOnly = true;
    // Waits for a lock held by someone else, but no longer than the given number of seconds, and
    // then fails.
    o.wait = true;
    o.lockTimeoutSeconds = Segundos;
    o.reservations.clear();
    FConexao->SetDefaultTransactionOptions(o);
}

// Returns the first column of the single matching row, or 0 when there is none, so it suits only
// keys that are never 0. A second match raises an error instead of picking one. Texto serves the
// message alone.
qint64 TRepositorioMigracaoFireDAC::BuscarUnico(const QString& Sql, const QVariantList& Valores,
                                                const QString& Texto) {
    Query q(*FConexao);
    q.Open(Sql, Valores);
    if (q.Eof()) {
        q.Close();
        return 0;
    }
    // Read before Next, which leaves this row to find out whether another follows.
    const qint64 codigo = q.Fields(0).Value().toLongLong();
    q.Next();
    const bool outro = !q.Eof();
    q.Close();
    if (outro)
        throw DbError(QStringLiteral("Mais de um cadastro corresponde a \"%1\".").arg(Texto));
    return codigo;
}

// Prepares the statement on the first use of a slot and reuses it afterwards. Sql is ignored once
// the slot is filled, so a slot must always be used with the same statement; this is why customers
// and suppliers have one each.
platform::db::Query& TRepositorioMigracaoFireDAC::ConsultaPreparada(
    std::unique_ptr<platform::db::Query>& Consulta, const QString& Sql) {
    if (!Consulta) {
        auto q = std::make_unique<Query>(*FConexao);
        q->SetSQL(Sql);
        q->Prepare();
        // Stored only after Prepare has succeeded. If that throws, the slot stays empty and the
        // next call starts over.
        Consulta = std::move(q);
    }
    return *Consulta;
}

qint64 TRepositorioMigracaoFireDAC::BuscarProduto(qint64 Codigo) {
    if (Codigo <= 0)
        return 0;
    // The key is unique: at most one row.
    Query& q = ConsultaPreparada(FBuscaProduto, QStringLiteral("select PROD_IDPRODUTO from "
                                                               "TBPRODUTO where PROD_IDPRODUTO = "
                                                               ":CODIGO"));
    q.ParamByName("CODIGO").SetValue(Codigo);
    q.Open();
    const qint64 codigo = q.Eof() ? 0 : q.Fields(0).Value().toLongLong();
    // Closed after each lookup, as the same prepared query is opened again for the next code.
    q.Close();
    return codigo;
}

qint64 TRepositorioMigracaoFireDAC::BuscarDocumento(TMigracaoTipo Tipo, const QString& Documento,
                                                    int& Quantidade) {
    // Set before any return, so products and empty documents report no match whatever the caller's
    // variable held.
    Quantidade = 0;
    if (Tipo == TMigracaoTipo::mtProdutos)
        return 0;
    // The cell is normalised here and the column by the SQL expression of the same kind. Both must
    // agree, or a formatted document would no longer meet one stored as plain digits.
    const QString documento = Tipo == TMigracaoTipo::mtClientes
                                  ? NormalizarDocumento(Documento)
                                  : NormalizarDocumentoFornecedor(Documento);
    // A cell without a document must not be searched for: it could match registrations whose
    // stored document is empty as well.
    if (documento.isEmpty())
        return 0;
    // Two rows are enough to tell a single match from an ambiguous one, so the query stops there.
    const QString sql =
        Tipo == TMigracaoTipo::mtClientes
            ? QStringLiteral("select first 2 CLI_IDCLIENTE from TBCLIENTE where %1 = :DOCUMENTO")
                  .arg(ExpressaoDocumentoNormalizado(QStringLiteral("CLI_CNPJCPF")))
            : QStringLiteral(
                  "select first 2 FOR_IDFORNECEDOR from TBFORNECEDOR where %1 = "
                  ":DOCUMENTO")
                  .arg(ExpressaoDocumentoFornecedor(QStringLiteral("FOR_CNPJCPF")));
    Query& q = ConsultaPreparada(
        Tipo == TMigracaoTipo::mtClientes ? FBuscaCliente : FBuscaFornecedor, sql);
    q.ParamByName("DOCUMENTO").SetValue(documento);
    q.Open();
    qint64 codigo = 0;
    while (!q.Eof()) {
        // The code is that of the first row, while the count goes on. Two matches give the first
        // code with a Quantidade of 2, and the caller has to look at the count before using the
        // code.
        if (Quantidade == 0)
            codigo = q.Fields(0).Value().toLongLong();
        ++Quantidade;
        q.Next();
    }
    q.Close();
    return codigo;
}

// The cells are matched to the template by position, so each select must list its columns in
// template order and fill a column it has no value for. Moving one expression would shift data
// under the wrong header.
std::vector<QStringList> TRepositorioMigracaoFireDAC::Exportar(TMigracaoTipo Tipo) {
    QString sql;
    switch (Tipo) {
        case TMigracaoTipo::mtClientes:
            // Selects the 20 template columns, the first a constant null that keeps its place. A
            // subquery used as a value may return one row only, hence "first 1" for customers with
            // several phones. Situation 'L' is exported as active and any other as 'N'.
            sql = QStringLiteral(
                "select cast(null as varchar(1)), C.CLI_TPPESSOA, C.CLI_RAZAOSOCIAL, "
                "C.CLI_NOMEFANTASIA, C.CLI_CNPJCPF, C.CLI_INSCESTRG, C.CLI_INDIE, C.CLI_EMAIL, "
                "(select first 1 F.CLIF_FONE from TBCLIFONE F where F.CLIF_IDCLIENTE = "
                "C.CLI_IDCLIENTE), C.CLI_ENDCEP, C.CLI_ENDERECO, C.CLI_ENDNUMERO, "
                "C.CLI_ENDCOMPLEMENTO, C.CLI_ENDBAIRRO, C.CLI_ENDCIDADE, C.CLI_ENDUF, "
                "C.CLI_VLRLIMITE, (select first 1 G.DESCRICAO from TB_CLIENTE_GRUPO G where G.ID "
                "= C.CLI_IDGRUPO), case when C.CLI_SITUACAO = 'L' then 'S' else 'N' end, "
                "C.CLI_OBSERVACAO from TBCLIENTE C order by C.CLI_IDCLIENTE");
            break;
        case TMigracaoTipo::mtFornecedores:
            // Selects the 18 columns of the supplier template, again with a null holding the first
            // place.
            sql = QStringLiteral(
                "select cast(null as varchar(1)), F.FOR_TPPESSOA, F.FOR_RAZAOSOCIAL, "
                "F.FOR_NOMEFANTASIA, F.FOR_CNPJCPF, F.FOR_INSCESTRG, F.FOR_CONTATO, (select "
                "first 1 T.FORF_FONE from TBFORFONE T where T.FORF_IDFORNECEDOR = "
                "F.FOR_IDFORNECEDOR), F.FOR_EMAIL, F.FOR_ENDCEP, F.FOR_ENDERECO, "
                "F.FOR_ENDNUMERO, F.FOR_ENDCOMPLEMENTO, F.FOR_ENDBAIRRO, F.FOR_ENDCIDADE, "
                "F.FOR_ENDUF, F.FOR_PRAZOPAGAMENTO, F.FOR_OBSERVACOES from TBFORNECEDOR F order "
                "by F.FOR_IDFORNECEDOR");
            break;
        case TMigracaoTipo::mtProdutos:
            // The section is looked up by section and department together, because section numbers
            // repeat from one department to the next. The stock is not a column of the product; it
            // comes from the stock procedure for the current date.
            sql = QStringLiteral(
                "select P.PROD_IDPRODUTO, P.PROD_CODLIVRE, P.PROD_DESCRICAO, (select first 1 "
                "E.EAN_CODEAN from TBEAN E where E.EAN_IDPRODUTO = P.PROD_IDPRODUTO), "
                "P.PROD_IDUNIDADE, (select D.DEP_DESCRICAO from TBDEPARTAMENTO D where "
                "D.DEP_IDDEPARTAMENTO = P.PROD_IDDEPARTAMENTO), (select S.SEC_DESCRICAO from "
                "TBSECAO S where S.SEC_IDSECAO = P.PROD_IDSECAO and S.SEC_IDDEPARTAMENTO = "
                "P.PROD_IDDEPARTAMENTO), (select M.MAR_DESCRICAO from TBMARCA M where "
                "M.MAR_IDMARCA = P.PROD_IDMARCA), P.PROD_VLRCOMPRA, P.PROD_VLRUNITARIO, (select "
                "E.PROD_QTESTOQUE from SP_PRODUTO_ESTOQUE(P.PROD_IDPRODUTO, current_date) E), "
                "P.PROD_ESTMINIMO, P.PROD_LOCALIZACAO, P.PROD_CODNCM, P.PROD_CEST, "
                "P.PROD_IDSITTRIBUTARIA, P.PROD_ICMS, case when P.PROD_ATIVO = 'S' then 'S' else "
                "'N' end, cast(P.PROD_OBSERVACAO as varchar(1000)) from TBPRODUTO P order by "
                "P.PROD_IDPRODUTO");
            break;
    }
    std::vector<QStringList> linhas;
    Query q(*FConexao);
    q.Open(sql);
    while (!q.Eof()) {
        QStringList linha;
        for (int c = 0; c < q.FieldCount(); ++c)
            linha << TextoExportado(q.Fields(c).Value());
        linhas.push_back(linha);
        q.Next();
    }
    q.Close();
    return linhas;
}

void TRepositorioMigracaoFireDAC::CarregarTamanhos() {
    // The lengths are read once per repository, and an empty map means they have not been loaded
    // yet.
    if (!FTamanhos.isEmpty())
        return;
    Query q(*FConexao);
    // Lists the tables named in VerificarTextos. A column of another table added there needs its
    // table here too, otherwise its length goes unchecked. The names are trimmed because the
    // system tables pad them, and the padding would spoil the map keys.
    q.Open(QStringLiteral(
        "select trim(RF.RDB$RELATION_NAME), trim(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH, "
        "F.RDB$FIELD_TYPE from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME = "
        "RF.RDB$FIELD_SOURCE where RF.RDB$RELATION_NAME in ('TBPRODUTO', 'TBUNIDADE', "
        "'TBDEPARTAMENTO', 'TBSECAO', 'TBMARCA', 'TBEAN')"));
    while (!q.Eof()) {
        const int tipo = q.Fields(3).AsInteger();
        // The keys have the form "TBPRODUTO.PROD_DESCRICAO". Columns of other types get no entry,
        // which VerificarTextos takes as having no length limit.
        if (tipo == 14 || tipo == 37)  // CHAR, VARCHAR
            FTamanhos.insert(q.Fields(0).AsString() + '.' + q.Fields(1).AsString(),
                             q.Fields(2).AsInteger());
        q.Next();
    }
    q.Close();
}

// Texts that their column cannot hold (too long, outside Latin-1) fail the row naming the
// column, before anything of it is written.
void TRepositorioMigracaoFireDAC::VerificarTextos(const TProdutoImportado& p) const {
    // The names must be spelt exactly as the keys built by CarregarTamanhos; one that is not found
    // is treated as unlimited. The pointers refer to the caller's product, so no text is copied.
    const std::pair<const char*, const QString*> textos[] = {
        {"TBPRODUTO.PROD_DESCRICAO", &p.Descricao},
        {"TBPRODUTO.PROD_CODLIVRE", &p.CodigoOrigem},
        {"TBPRODUTO.PROD_IDUNIDADE", &p.Unidade},
        {"TBPRODUTO.PROD_CODNCM", &p.NCM},
        {"TBPRODUTO.PROD_CEST", &p.CEST},
        {"TBPRODUTO.PROD_IDSITTRIBUTARIA", &p.SituacaoTributaria},
        {"TBPRODUTO.PROD_LOCALIZACAO", &p.Localizacao},
        {"TBPRODUTO.PROD_OBSERVACAO", &p.Observacao},
        {"TBDEPARTAMENTO.DEP_DESCRICAO", &p.Departamento},
        {"TBSECAO.SEC_DESCRICAO", &p.Secao},
        {"TBMARCA.MAR_DESCRICAO", &p.Marca},
        {"TBEAN.EAN_CODEAN", &p.CodigoBarras},
    };
    // The character check applies only to a connection in ISO8859_1; with another character set
    // only the lengths are checked.
    const bool latin1 =
        FConexao->Params().charset.compare(QLatin1String("ISO8859_1"), Qt::CaseInsensitive) == 0;
    for (const auto& [nome, texto] : textos) {
        const QString coluna = QString::fromLatin1(nome);
        const QString campo = coluna.section(QLatin1Char('.'), 1);
        // Gives 0 for a column without an entry, and the test below then skips the length check.
        const int tamanho = FTamanhos.value(coluna);
        if (tamanho > 0 && texto->size() > tamanho)
            throw DbError(
                QStringLiteral("O campo %1 aceita até %2 caracteres.").arg(campo).arg(tamanho));
        if (!latin1)
            continue;
        // Latin-1 ends at U+00FF: "ç" (U+00E7) passes, while the euro sign (U+20AC) fails the row
        // and is named in the message.
        for (QChar c : *texto)
            if (c.unicode() > 0xFF)
                throw DbError(QStringLiteral("O campo %1 contém caracteres não aceitos pelo "
                                             "banco de dados: %2.")
                                  .arg(campo, QString(c)));
    }
}

void TRepositorioMigracaoFireDAC::Iniciar() {
    // Works on a copy, so the connection's defaults stay read-only for lookups outside the import.
    platform::db::TransactionOptions o = FConexao->DefaultTransactionOptions();
    o.readOnly = false;
    o.reservations.clear();
    for (const QString& t : kTabelasReservadas)
        o.reservations.append({t, true, true});
    FConexao->StartTransaction(o);
    // Must run before the first product: Importar does not load the lengths itself, and
    // VerificarTextos lets a text of any length pass when they are absent.
    CarregarTamanhos();
}

// Importar never commits, so the products written since Iniciar become permanent together here.
void TRepositorioMigracaoFireDAC::Confirmar() {
    FConexao->Commit();
}

void TRepositorioMigracaoFireDAC::Reverter() {
    // May be called when no transaction is open, for example after a start that failed; it then
    // does nothing.
    if (FConexao->InTransaction())
        FConexao->Rollback();
}

// A generator code not yet taken by hand.
qint64 TRepositorioMigracaoFireDAC::CodigoLivre(const QString& Gerador, const QString& Tabela,
                                                const QString& Chave) {
    // Draws numbers until one is not in the table: if the generator gives 41 and a row already has
    // it, the next round tries 42. Generator values are not returned by a rollback, so gaps in the
    // codes are normal. Table and key names cannot be parameters and are put into the SQL text, so
    // callers must pass fixed names only.
    for (;;) {
        const qint64 codigo = FConexao->GenId(Gerador);
        if (FConexao
                ->ExecScalar(
                    QStringLiteral("select count(*) from %1 where %2 = :ID").arg(Tabela, Chave),
                    {codigo})
                .toLongLong() == 0)
            return codigo;
    }
}

void TRepositorioMigracaoFireDAC::ResolverAuxiliares(const TProdutoImportado& p,
                                                     qint64& Departamento, qint64& Secao,
                                                     qint64& Marca) {
    // The unit is identified by its own text, compared as given, without the trimming and upper
    // case used for the names below. A missing one is created with that text as both code and
    // description.
    if (FConexao
            ->ExecScalar(QStringLiteral("select count(*) from TBUNIDADE where UNI_IDUNIDADE = "
                                        ":UNIDADE"),
                         {p.Unidade})
            .toLongLong() == 0)
        FConexao->ExecSQL(QStringLiteral("insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) "
                                         "values (:ID, :DESCRICAO)"),
                          {p.Unidade, p.Unidade});

    // Names match without regard to case or outer blanks, so "mercearia" finds "MERCEARIA" instead
    // of creating a second department. When two departments match, BuscarUnico fails the row. This
    // has to come before the section, which is searched within the department found or created
    // here.
    Departamento = BuscarUnico(QStringLiteral("select DEP_IDDEPARTAMENTO from TBDEPARTAMENTO where "
                                              "upper(trim(DEP_DESCRICAO)) = upper(trim(:NOME))"),
                               {p.Departamento}, p.Departamento);
    if (Departamento == 0) {
        Departamento =
            CodigoLivre(QStringLiteral("GEN_TBDEPARTAMENTO_ID"), QStringLiteral("TBDEPARTAMENTO"),
                        QStringLiteral("DEP_IDDEPARTAMENTO"));
        FConexao->ExecSQL(QStringLiteral("insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, "
                                         "DEP_DESCRICAO) values (:ID, :DESCRICAO)"),
                          {Departamento, p.Departamento});
    }

    // Without a section name the product is stored with section 0, and no row is created.
    Secao = 0;
    if (!p.Secao.isEmpty()) {
        Secao = BuscarUnico(QStringLiteral("select SEC_IDSECAO from TBSECAO where "
                                           "SEC_IDDEPARTAMENTO = :DEPARTAMENTO and "
                                           "upper(trim(SEC_DESCRICAO)) = upper(trim(:NOME))"),
                            {Departamento, p.Secao}, p.Secao);
        if (Secao == 0) {
            // Sections are numbered per department; the reservation keeps the number safe.
            Secao = FConexao
                        ->ExecScalar(QStringLiteral("select coalesce(max(SEC_IDSECAO), 0) + 1 from "
                                                    "TBSECAO where SEC_IDDEPARTAMENTO = "
                                                    ":DEPARTAMENTO"),
                                     {Departamento})
                        .toLongLong();
            FConexao->ExecSQL(QStringLiteral("insert into TBSECAO (SEC_IDDEPARTAMENTO, "
                                             "SEC_IDSECAO, SEC_DESCRICAO) values (:D, :S, :N)"),
                              {Departamento, Secao, p.Secao});
        }
    }

    Marca = 0;
    if (!p.Marca.isEmpty()) {
        // Brands do not depend on the department. They follow the same path as departments: search
        // by name, then create with a free generator code.
        Marca = BuscarUnico(QStringLiteral("select MAR_IDMARCA from TBMARCA where "
                                           "upper(trim(MAR_DESCRICAO)) = upper(trim(:NOME))"),
                            {p.Marca}, p.Marca);
        if (Marca == 0) {
            Marca = CodigoLivre(QStringLiteral("GEN_TBMARCA_ID"), QStringLiteral("TBMARCA"),
                                QStringLiteral("MAR_IDMARCA"));
            FConexao->ExecSQL(QStringLiteral("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) "
                                             "values (:ID, :DESCRICAO)"),
                              {Marca, p.Marca});
        }
    }
}

void TRepositorioMigracaoFireDAC::GravarCodigoBarras(const TProdutoImportado& p, qint64 Codigo) {
    if (p.CodigoBarras.isEmpty())
        return;
    // A null result means that no product holds the barcode yet.
    const QVariant dono = FConexao->ExecScalar(
        QStringLiteral("select EAN_IDPRODUTO from TBEAN where EAN_CODEAN = :EAN"),
        {p.CodigoBarras});
    // Importing the same sheet again finds the barcode already on this product and leaves it
    // alone. If another product holds it the row fails, as one code must not lead to two products.
    if (!dono.isNull()) {
        if (dono.toLongLong() != Codigo)
            throw DbError(QStringLiteral("Código de barras %1 já pertence a outro produto.")
                              .arg(p.CodigoBarras));
        return;
    }
    // Adds the code beside any others the product already has; none is replaced or removed. The
    // unit must exist by now, which ResolverAuxiliares has seen to.
    FConexao->ExecSQL(QStringLiteral("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_IDUNIDADE, "
                                     "EAN_MULTIPLICADOR) values (:EAN, :PRODUTO, :UNIDADE, 1)"),
                      {p.CodigoBarras, Codigo, p.Unidade});
}

void TRepositorioMigracaoFireDAC::LancarEstoque(qint64 Codigo, bool Novo,
                                                const TContextoImportacaoProduto& Contexto,
                                                Currency Quantidade) {
    Currency quantidade = Quantidade;
    // For an existing product the sheet gives the stock to reach, not the amount to add, so the
    // movement is the difference. With 10 in the sheet and 12,5 in stock the difference is -2,5,
    // an exit of 2,5. A new product takes the quantity of the sheet as its first entry.
    if (!Novo) {
        Query q(*FConexao);
        q.Open(QStringLiteral("select PROD_QTESTOQUE from SP_PRODUTO_ESTOQUE(:PRODUTO, "
                              "CURRENT_DATE)"),
               {Codigo});
        const Currency atual = q.Eof() ? Currency() : q.Fields(0).AsCurrency();
        q.Close();
        // Subtracts the underlying integers, so the difference is exact, without floating-point
        // rounding.
        quantidade = Currency::FromRaw(Quantidade.Raw() - atual.Raw());
    }
    // The stock already agrees with the sheet, or a new product starts with none; an empty
    // movement is not recorded.
    if (quantidade.Raw() == 0)
        return;
    // Goods of other owners and services carry no stock.
    if (FConexao
            ->ExecScalar(QStringLiteral("select count(*) from VWPRODUTO where PROD_IDPRODUTO = "
                                        ":PRODUTO and (PROD_TERCEIROS = 'S' or PROD_SITSERVICO = "
                                        "'S')"),
                         {Codigo})
            .toLongLong() > 0)
        return;
    // Only a correction downwards of an existing product is an exit. Everything else is recorded
    // as an entry.
    const bool saida = !Novo && quantidade.Raw() < 0;
    const int tipo = saida ? 2 : 1;
    const QString letra = saida ? QStringLiteral("S") : QStringLiteral("E");
    // Movement type 1 must be registered as 'E' and type 2 as 'S'. If the installation has them
    // otherwise, the row fails before a movement with the wrong direction is written.
    if (BuscarUnico(QStringLiteral("select TPM_IDTIPOMOVIMENTO from TBTIPOMOVIMENTO where "
                                   "TPM_IDTIPOMOVIMENTO = :ID and TPM_TIPO = :TIPO"),
                    {tipo, letra}, QString::number(tipo)) == 0)
        throw DbError(QStringLiteral("O tipo padrão de movimento %1 (%2) precisa estar cadastrado "
                                     "corretamente.")
                          .arg(tipo)
                          .arg(letra));
    // Keeps the file name without its folders for the note on the movement.
    const QString arquivo = QFileInfo(Contexto.Arquivo).fileName();
    const QString observacao = (Novo ? QStringLiteral("ESTOQUE INICIAL MIGRACAO ")
                                     : QStringLiteral("AJUSTE DE ESTOQUE MIGRACAO ")) +
                               arquivo;
    // The direction lies in the type and the letter, so the quantity of an exit is stored as
    // positive: -2,5 becomes 2,5 with 'S'.
    const Currency absoluta =
        Currency::FromRaw(quantidade.Raw() < 0 && !Novo ? -quantidade.Raw() : quantidade.Raw());
    // User, terminal and note are cut to 60, 60 and 250 characters, so a long file name does not
    // fail the product. An empty user or terminal is stored as null.
    FConexao->ExecSQL(
        QStringLiteral("insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
                       "EST_QUANTIDADE, EST_TIPO, EST_USUARIO, EST_DTLANCAMENTO, EST_TERMINAL, "
                       "EST_OBSERVACAO) values (:P, :T, :D, :Q, :E, :U, :L, :M, :O)"),
        {Codigo, tipo, QDate::currentDate(), Moeda(absoluta), letra,
         TextoOuNulo(Contexto.Usuario.left(60)), QDateTime::currentDateTime(),
         TextoOuNulo(Contexto.Terminal.left(60)), observacao.left(250)});
}

// Creates or updates one product. It expects the transaction opened by Iniciar and reports a
// problem by raising an error; whether to roll back or go on is left to the caller.
void TRepositorioMigracaoFireDAC::Importar(const TProdutoImportado& p,
                                           const TContextoImportacaoProduto& Contexto) {
    // Comes first so that a text that does not fit fails the row before a department or brand is
    // created for it.
    VerificarTextos(p);
    // The tax situation must exist and have a value here, because that value decides further down
    // whether the rate of the sheet is kept.
    const QVariant tributa = FConexao->ExecScalar(
        QStringLiteral("select SIT_TRIBUTA from TBSITTRIBUTARIA where SIT_IDSITTRIBUTARIA = :S"),
        {p.SituacaoTributaria});
    if (tributa.isNull() || tributa.toString().trimmed().isEmpty())
        throw DbError(QStringLiteral("Situação tributária \"%1\" sem configuração fiscal "
                                     "cadastrada.")
                          .arg(p.SituacaoTributaria));
    qint64 departamento = 0, secao = 0, marca = 0;
    ResolverAuxiliares(p, departamento, secao, marca);

    // A code of 0 asks for a new product; any other must belong to an existing one.
    const bool novo = p.Codigo == 0;
    // This "S" is the code of the tax situation itself and marks a service. It is not the "S" of
    // SIT_TRIBUTA, which says that the situation is taxed.
    const bool servico = p.SituacaoTributaria == QLatin1String("S");
    qint64 codigo = p.Codigo;
    // A new product counts as "N", the same value its insert writes to PROD_DESMEMBRAVEL. For an
    // existing one the stored value replaces it.
    QString desmembravel = QStringLiteral("N");
    if (!novo) {
        Query q(*FConexao);
        q.Open(QStringLiteral("select PROD_DESMEMBRAVEL, PROD_IDTIPOSERVICO from TBPRODUTO where "
                              "PROD_IDPRODUTO = :CODIGO"),
               {codigo});
        if (q.Eof()) {
            q.Close();
            throw DbError(QStringLiteral("Produto %1 não localizado para atualizar.").arg(codigo));
        }
        desmembravel = q.Fields(0).AsString().trimmed();
        // Both fields are read before the query is closed. The service type matters only for
        // services: the product must already have one, since the import has no value to give it.
        const bool temTipoServico = !q.Fields(1).Value().isNull();
        q.Close();
        if (servico && !temTipoServico)
            throw DbError(
                QStringLiteral("O produto de serviço exige um tipo de serviço já "
                               "definido no cadastro."));
    } else if (servico) {
        // A new product has no service type, and the sheet cannot carry one.
        throw DbError(
            QStringLiteral("O produto de serviço exige um tipo de serviço já definido "
                           "no cadastro."));
    }

    const QDateTime agora = QDateTime::currentDateTime();
    // The rate is kept only where the situation is taxed. With 18 in the sheet and a SIT_TRIBUTA
    // other than "S", both rate columns receive 0.
    const Currency aliquota =
        tributa.toString().trimmed() == QLatin1String("S") ? p.Aliquota : Currency();
    // The columns written on creation and on update alike; each name also serves as the name of
    // its parameter. A product whose stored PROD_DESMEMBRAVEL is "D" gets a sale price of 0,
    // whatever the sheet says.
    QVector<std::pair<QString, QVariant>> colunas{
        {"PROD_DESCRICAO", p.Descricao},
        {"PROD_CODLIVRE", TextoOuNulo(p.CodigoOrigem)},
        {"PROD_IDUNIDADE", p.Unidade},
        {"PROD_IDDEPARTAMENTO", departamento},
        {"PROD_IDSECAO", secao},
        {"PROD_IDMARCA", marca},
        {"PROD_VLRCOMPRA", Moeda(p.Custo)},
        {"PROD_VLRUNITARIO", Moeda(desmembravel == QLatin1String("D") ? Currency() : p.Venda)},
        {"PROD_ESTMINIMO", Moeda(p.Minimo)},
        {"PROD_CODNCM", TextoOuNulo(p.NCM)},
        {"PROD_CEST", TextoOuNulo(p.CEST)},
        {"PROD_IDSITTRIBUTARIA", p.SituacaoTributaria},
        {"PROD_ICMS", Moeda(aliquota)},
        {"PROD_ICME", Moeda(aliquota)},
        {"PROD_LOCALIZACAO", TextoOuNulo(p.Localizacao)},
        {"PROD_ATIVO", p.Ativo},
        {"PROD_OBSERVACAO", TextoOuNulo(p.Observacao)},
        {"PROD_DTALTERA", agora},
        {"PROD_DTALTERACAO", agora},
        {"PROD_SINCRONIZADO", QStringLiteral("N")},
    };
    // Clears the service type of a product that is not a service. For a service the column is left
    // out altogether, so the update keeps the type already stored.
    if (!servico)
        colunas.append({"PROD_IDTIPOSERVICO", QVariant()});

    Query q(*FConexao);
    if (novo) {
        // Codes typed by hand in another system may already hold the generator's next one.
        codigo = CodigoLivre(QStringLiteral("GEN_PRODNORMAL_ID"), QStringLiteral("TBPRODUTO"),
                             QStringLiteral("PROD_IDPRODUTO"));
        // Collects the key, the starting values and then the common columns. A column must appear
        // in one group only, or the insert would name it twice.
        QVector<std::pair<QString, QVariant>> todas{{"PROD_IDPRODUTO", codigo}};
        const QString n = QStringLiteral("N");
        for (const char* c :
             {"PROD_CONSUMO", "PROD_BALANCA", "PROD_PESADO", "PROD_PROPAGANDA", "PROD_TERCEIROS",
              "PROD_UTILIZA3DECIMAIS", "PROD_INCIDEPIS", "PROD_INCIDECOFINS",
              "PROD_UTILIZA_NUMSERIE", "PROD_DESMEMBRAVEL", "PROD_MEMBRO", "PROD_FAVORITO",
              "PROD_IMPRIMECOZINHA", "PROD_IMPRIMECOPA", "PROD_IMPRIME_PIZZARIA",
              "PROD_PERMITE_KIT", "PROD_VALIDOU_GTIN"})
            todas.append({QString::fromLatin1(c), n});
        // Starting values for columns the sheet does not carry. They are written on creation
        // alone, so an update leaves later changes to them in place.
        const std::pair<const char*, QVariant> padroes[] = {
            {"PROD_COMISSAO", "S"},
            {"PROD_IPPT", "T"},
            {"PROD_TPBONIFICACAO", "P"},
            {"PROD_TPFRETE", "P"},
            {"PROD_TPDESCONTO", "P"},
            {"PROD_TPENCARGO", "P"},
            {"PROD_TPIPI", "P"},
            {"PROD_TPDESPESA", "P"},
            {"PROD_IDCSTB", "00"},
            {"PROD_TIPOITEM", "00"},
            {"PROD_REGULAR_DISTRESSED", "R"},
            {"CCLASSTRIB", "000001"},
            {"PROD_VLRMARGEM", Moeda(Currency::FromRaw(100))},
            {"PROD_BASEICMS", Moeda(Currency::FromInt(100))},
            {"PROD_CFG_IPI", 1},
            {"PROD_CFG_COFINS", 1},
            {"PROD_CFG_PIS", 1},
            {"PROD_CFOP", 5102},
            {"PROD_CFOP_DEVOLUCAO", 5102},
            {"PROD_IDCSTA", 0},
            {"PROD_DTCADASTRO", agora},
        };
        for (const auto& [c, v] : padroes)
            todas.append({QString::fromLatin1(c), v});
        // These amounts start at zero rather than null.
        for (const char* c : {"PROD_VLRISS",
                              "PROD_VLRBONIFICACAO",
                              "PROD_VLRFRETE",
                              "PROD_VLRDESCONTO",
                              "PROD_VLRENCARGO",
                              "PROD_VLRIPI",
                              "PROD_VLRDESPESA",
                              "PROD_ESTMAXIMO",
                              "PROD_QTENTRADAS",
                              "PROD_QTSAIDAS",
                              "PROD_PESOLIQUIDO",
                              "PROD_PESOBRUTO",
                              "PROD_VLRUNITARIO_MAIS_IMPOSTOS",
                              "PROD_ALIQ_CIDE",
                              "PROD_TRIB_QT",
                              "PROD_GAS_PGLP",
                              "PROD_GAS_PGNN",
                              "PROD_GAS_PGNI",
                              "PROD_GAS_VPART",
                              "PROD_VLICMSST",
                              "PROD_VLDIFAL",
                              "PROD_SELOARTE_TARAEMB",
                              "PROD_SELOARTE_TARACAIXA",
                              "ALIQ_IBSUF",
                              "ALIQ_IBSMUN",
                              "ALIQ_CBS"})
            todas.append({QString::fromLatin1(c), Moeda(Currency())});
        todas.append({"PROD_SELOARTE_QUANTEMB", 0});
        todas += colunas;
        QStringList nomes, parametros;
        // One loop fills both lists, which keeps each column opposite its own parameter.
        for (const auto& [c, v] : todas) {
            nomes << c;
            parametros << ':' + c;
        }
        q.SetSQL(QStringLiteral("insert into TBPRODUTO (%1) values (%2)")
                     .arg(nomes.join(", "), parametros.join(", ")));
        for (const auto& [c, v] : todas)
            q.ParamByName(c).SetValue(v);
    } else {
        // Only the common columns are assigned, as "PROD_CEST = :PROD_CEST", so the creation date
        // and the other starting values survive an update.
        QStringList atribuicoes;
        for (const auto& [c, v] : colunas)
            atribuicoes << c + " = :" + c;
        q.SetSQL(QStringLiteral("update TBPRODUTO set %1 where PROD_IDPRODUTO = :PROD_IDPRODUTO")
                     .arg(atribuicoes.join(", ")));
        for (const auto& [c, v] : colunas)
            q.ParamByName(c).SetValue(v);
        // The key is not among the common columns, so it is bound separately for the where clause.
        q.ParamByName("PROD_IDPRODUTO").SetValue(codigo);
    }
    q.ExecSQL();
    // Catches a product that was deleted between the query above and this update.
    if (q.RowsAffected() != 1)
        throw DbError(QStringLiteral("Produto %1 não localizado para atualizar.").arg(codigo));

    // Barcode and stock follow the product row because both refer to its code, and LancarEstoque
    // also asks the database whether this product carries stock.
    GravarCodigoBarras(p, codigo);
    // A new product always receives its opening stock; an existing one is adjusted only when the
    // context asks for it.
    if (novo || Contexto.AtualizarEstoque)
        LancarEstoque(codigo, novo, Contexto, p.Estoque);
}

// Gathers what the migration needs from the database: one shared repository for lookups, and
// functions that open their own connection or session when called.
TDependenciasMigracao ComporMigracaoCadastros(const QString& DefinicaoConexao,
                                              bool ValidarCliente) {
    TDependenciasMigracao d;
    d.Consulta = std::make_shared<TRepositorioMigracaoFireDAC>(DefinicaoConexao);
    // The connection name and the flag are captured by value, because the function may be called
    // long after this one has returned.
    d.ImportarClientes = [DefinicaoConexao, ValidarCliente](
                             const QVector<TLinhaImportacaoCliente>& Linhas, bool Atualizar) {
        TClienteSessaoFireDAC sessao(ValidarCliente, DefinicaoConexao);
        TResultadoImportacaoCliente r;
        ImportarLinhasClientes(sessao, Linhas, Atualizar, r);
        return r;
    };
    d.ImportarFornecedores = [DefinicaoConexao](const QVector<TLinhaImportacaoFornecedor>& Linhas,
                                                bool Atualizar) {
        TFornecedorSessaoFireDAC sessao(DefinicaoConexao);
        TResultadoImportacaoFornecedor r;
        ImportarFornecedores(sessao, Linhas, Atualizar, r);
        return r;
    };
    // Each call creates a repository with its own connection, so the writing transaction of an
    // import stays apart from the read-only lookups of Consulta. The caller owns the result and
    // has to call Iniciar before importing.
    d.CriarPersistenciaProdutos = [DefinicaoConexao]() -> std::unique_ptr<IImportacaoProdutos> {
        return std::make_unique<TRepositorioMigracaoFireDAC>(DefinicaoConexao);
    };
    return d;
}

}  // namespace registrations
