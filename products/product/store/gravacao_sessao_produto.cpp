// The save of the product session: the checks of the record, the preparing of its rows, the
// writes in one transaction and the reading back of what was written.
#include "products/product/store/sessao_produto.h"
#include "products/product/store/sessao_produto_tabelas.h"

#include "framework/cadastro/store/conflito_gravacao.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QDateTime>

namespace products {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using platform::db::CachedTable;
using platform::db::DbError;
using platform::db::Query;
using platform::db::RowState;
using platform::db::WriteTransaction;
using namespace mensagens_sessao_produto;
using namespace sessao;

// Decides whether a value read back counts as the one that was written. Nulls are settled here, so
// SameStoredValue only receives two non-null values: null against null passes, while an expected
// null against a stored 0 fails.
bool ValoresGravadosIguais(const QString& Tabela, const QString& Campo, const QVariant& Esperado,
                           const QVariant& Lido) {
    // These two columns pass with whatever was read, but only in the master table; a detail column
    // of the same name would still be compared. VerificarGravacao collects the value found for
    // them, so a difference becomes the row's state instead of an error.
    if (Tabela.compare(kTabelaMestre, Qt::CaseInsensitive) == 0 &&
        (Campo.compare(QLatin1String("PROD_VLUNITARIO_ANT"), Qt::CaseInsensitive) == 0 ||
         Campo.compare(QLatin1String("PROD_DTALTERAVENDA"), Qt::CaseInsensitive) == 0))
        return true;
    if (Esperado.isNull() && Lido.isNull())
        return true;
    if (Esperado.isNull() != Lido.isNull())
        return false;
    return platform::db::SameStoredValue(Lido, Esperado);
}
// Gathers the edited record into one structure and leaves the judgement to
// PendenciasCadastroProduto. All pending points are thrown together in one DbError, one per line,
// and Gravar calls this before the transaction starts.
void TSessaoProdutoFireDAC::ValidarFicha() {
    // Present means not null, so a cost, price or tax rate of 0 counts as filled in.
    const auto temValor = [this](const char* c) { return !Valor(QString::fromLatin1(c)).isNull(); };
    TDadosValidacaoProduto d;
    d.Descricao = Valor("PROD_DESCRICAO").toString();
    d.ClassificacaoRTC = Valor("CCLASSTRIB").toString();
    // The record holds only the keys of these three settings, so their codes are looked up by key.
    // A failed lookup calls Offline before the error goes on to the caller.
    try {
        Query q(*FConexao);
        q.Open(QStringLiteral("select CST from TB_CONFIG_PIS where ID = :ID"),
               {Valor("PROD_CFG_PIS")});
        d.CSTPIS = q.Fields(0).AsString();
        q.Close();
        q.Open(QStringLiteral("select CST from TB_CONFIG_COFINS where ID = :ID"),
               {Valor("PROD_CFG_COFINS")});
        d.CSTCOFINS = q.Fields(0).AsString();
        q.Close();
        q.Open(QStringLiteral("select SIT_TRIBUTA from TBSITTRIBUTARIA where "
                              "SIT_IDSITTRIBUTARIA = :ID"),
               {Valor("PROD_IDSITTRIBUTARIA")});
        d.Tributado = q.Fields(0).AsString().trimmed() == S;
        q.Close();
    } catch (...) {
        Offline();
        throw;
    }
    d.SituacaoTributaria = Valor("PROD_IDSITTRIBUTARIA").toString();
    d.Unidade = Valor("PROD_IDUNIDADE").toString();
    d.NCM = Valor("PROD_CODNCM").toString();
    d.CSTB = Valor("PROD_IDCSTB").toString();
    d.TemDepartamento = temValor("PROD_IDDEPARTAMENTO");
    d.TemSecao = temValor("PROD_IDSECAO");
    d.TemMarca = temValor("PROD_IDMARCA");
    d.TemCSTA = temValor("PROD_IDCSTA");
    d.TemCusto = temValor("PROD_VLRCOMPRA");
    d.TemPreco = temValor("PROD_VLRUNITARIO");
    d.TemISS = temValor("PROD_VLRISS");
    d.TemICMSEntrada = temValor("PROD_ICME");
    d.TemICMSSaida = temValor("PROD_ICMS");
    d.TipoServico = Valor("PROD_IDTIPOSERVICO").toInt();
    d.UsaNumeroSerie = Texto(Valor("PROD_UTILIZA_NUMSERIE")) == S;
    // Counted on the cached rows, so grid rows that are not saved yet count as well.
    d.TemGrade = FDetalhes[int(TDetalheProduto::dpGrade)]->RowCount() > 0;
    const QStringList pendencias = PendenciasCadastroProduto(d);
    if (!pendencias.isEmpty())
        throw DbError(pendencias.join(QStringLiteral("\r\n")));
}

// Brings the cached rows to the state to be saved; nothing reaches the database here. With
// FRegrasDoChamador only the change dates and the synchronisation flag are set, and every other
// value and detail row stays as the caller left it.
void TSessaoProdutoFireDAC::PrepararGravacao() {
    if (FRegrasDoChamador) {
        const QDateTime agora = QDateTime::currentDateTime();
        DefinirValor("PROD_DTALTERA", agora);
        DefinirValor("PROD_DTALTERACAO", agora);
        DefinirValor("PROD_SINCRONIZADO", N);
        PostarMestre();
        return;
    }
    bool servico = false, tributado = false;
    ConsultarSituacaoTributaria(Valor("PROD_IDSITTRIBUTARIA").toString(), servico, tributado);
    if (!servico)
        DefinirValor("PROD_IDTIPOSERVICO", QVariant());
    // ValidarFicha has already run at this point, so it judged the rates as typed and not the
    // values put here. The columns receive a default Currency instead of null.
    if (!tributado) {
        DefinirValor("PROD_ICME", QVariant::fromValue(Currency()));
        DefinirValor("PROD_ICMS", QVariant::fromValue(Currency()));
    }
    if (Texto(Valor("PROD_DESMEMBRAVEL")) == QLatin1String("D"))
        DefinirValor("PROD_VLRUNITARIO", QVariant::fromValue(Currency()));
    // Set after the adjustments above, so whatever FormacaoPreco reads of them is already the
    // value to be saved.
    DefinirValor("PROD_VLRUNITARIO_MAIS_IMPOSTOS",
                 QVariant::fromValue(FormacaoPreco().CustoMaisImpostos));
    const QDateTime agora = QDateTime::currentDateTime();
    DefinirValor("PROD_DTALTERA", agora);
    DefinirValor("PROD_DTALTERACAO", agora);
    DefinirValor("PROD_SINCRONIZADO", N);
    PostarMestre();
    // Deletes from the last row down, so the remaining indexes stay valid: three rows go as 2, 1,
    // 0. The loop ends because RowCount stops counting a deleted row; the database sees the
    // deletions only in ApplyDeletes.
    const auto limpar = [this](TDetalheProduto tipo) {
        CachedTable& t = ObterDetalhe(tipo);
        while (t.RowCount() > 0)
            t.DeleteRow(t.RowCount() - 1);
    };
    if (Texto(Valor("PROD_IPPT")) == QLatin1String("T"))
        limpar(TDetalheProduto::dpReceita);
    // The tests differ for an unset flag: here anything other than S clears the rows, while the
    // kit rows below are cleared only by an explicit N.
    if (Texto(Valor("PROD_DESMEMBRAVEL")) != S)
        limpar(TDetalheProduto::dpDesmembramento);
    if (Texto(Valor("PROD_PERMITE_KIT")) == N)
        limpar(TDetalheProduto::dpKit);
}

// Sends the cached changes inside the transaction that Gravar has started. Deletes run from the
// last detail to the first and then the master, and writes run the other way round, so a detail
// row never outlives its master or precedes it.
void TSessaoProdutoFireDAC::AplicarAlteracoes() {
    FErroCache.clear();
    try {
        for (int i = kDetalhesProduto - 1; i >= 0; --i)
            FDetalhes[i]->ApplyDeletes(*FConexao);
        FMestre->ApplyDeletes(*FConexao);
        FMestre->ApplyWrites(*FConexao);
        for (int i = 0; i < kDetalhesProduto; ++i)
            FDetalhes[i]->ApplyWrites(*FConexao);
    } catch (const std::exception& e) {
        // Keeps the database's own text, which the conflict message below would otherwise hide.
        FErroCache = platform::db::ErrorText(e);
        // Another workstation holds or changed the product: the one conflict text.
        if (framework::ConflitoDeGravacao(e))
            throw DbError(framework::MensagemConflitoGravacao(Texto(Valor("PROD_DESCRICAO"))));
        throw DbError((kNaoAplicou + FErroCache).trimmed());
    }
}

// Reads the product's rows back before the commit, in the same transaction, and compares them with
// the cache. Any difference is thrown, which makes Gravar roll everything back.
void TSessaoProdutoFireDAC::VerificarGravacao(CachedTable& Tabela, const QString& Link,
                                              const QStringList& Chaves, int Codigo, bool Mestre) {
    const QString tabela = Tabela.Table();
    Query q(*FConexao);
    q.Open(Selecao(tabela, Link), {Codigo});
    QVector<QVector<QVariant>> lidos;
    QStringList campos;
    for (int c = 0; c < q.FieldCount(); ++c)
        campos.append(q.Fields(c).Name());
    while (!q.Eof()) {
        QVector<QVariant> linha;
        for (int c = 0; c < q.FieldCount(); ++c)
            linha.append(q.Fields(c).Value());
        lidos.append(linha);
        q.Next();
    }
    q.Close();
    // The loop below starts from the cached rows and would not notice an extra stored one, so the
    // counts are compared first: 3 cached against 4 read fails here.
    if (lidos.size() != Tabela.RowCount())
        throw DbError(kQuantidadeDiverge.arg(tabela));
    // A key column missing from the result gets index -1; the test for >= 0 below turns that into
    // a row not found instead of an invalid access.
    QVector<int> chaves;
    for (const QString& k : Chaves)
        chaves.append(campos.indexOf(k));
    for (int r = 0; r < Tabela.RowCount(); ++r) {
        // Points into lidos, which must not change while the pointer is in use. Rows are matched
        // by key, so the order in which the database returns them does not matter.
        const QVector<QVariant>* achado = nullptr;
        for (const auto& linha : lidos) {
            bool igual = true;
            for (int k = 0; k < Chaves.size() && igual; ++k)
                igual = chaves[k] >= 0 &&
                        platform::db::SameStoredValue(linha[chaves[k]], Tabela.Value(r, Chaves[k]));
            if (igual) {
                achado = &linha;
                break;
            }
        }
        if (achado == nullptr)
            throw DbError(kRegistroNaoLocalizado.arg(tabela));
        for (int c = 0; c < campos.size(); ++c) {
            const QString& campo = campos[c];
            if (Tabela.IsKeptElsewhere(campo))
                continue;
            const QVariant esperado = Tabela.Value(r, campo);
            const QVariant& lido = (*achado)[c];
            // Bytes are compared directly only when both sides have a value. A null on either side
            // goes through ValoresGravadosIguais, so null and an empty binary value count as
            // different.
            const bool binario = esperado.typeId() == QMetaType::QByteArray ||
                                 lido.typeId() == QMetaType::QByteArray;
            const bool igual = binario && !esperado.isNull() && !lido.isNull()
                                   ? esperado.toByteArray() == lido.toByteArray()
                                   : ValoresGravadosIguais(tabela, campo, esperado, lido);
            if (!igual)
                throw DbError(kValorDiverge.arg(campo, tabela));
        }
        if (Mestre) {
            // What the database or other writers keep becomes the row's state.
            for (const char* c :
                 {"PROD_VLUNITARIO_ANT", "PROD_DTALTERAVENDA", "PROD_QTENTRADAS", "PROD_QTSAIDAS",
                  "PROD_ULTIMACOMPRA", "PROD_ULTIMAVENDA", "PROD_TECLABALANCA"}) {
                // The values are only collected here; Gravar puts them into the row after the
                // commit, so a save that is rolled back does not alter the cached master.
                const int i = campos.indexOf(QString::fromLatin1(c));
                if (i >= 0)
                    FLidosMestre.append({QString::fromLatin1(c), (*achado)[i]});
            }
        }
    }
}

void TSessaoProdutoFireDAC::ConfirmarTransacao(WriteTransaction& Transacao) {
    Transacao.Commit();
}

// Runs the whole save and turns an EErro into Mensagem plus a result. The result stays ccRejeitada
// through checks, writes and reading back, is ccIndeterminada during the commit and becomes
// ccConfirmada once the commit returns.
TConfirmacaoCadastro TSessaoProdutoFireDAC::Gravar(QString& Mensagem) {
    Mensagem.clear();
    TConfirmacaoCadastro resultado = TConfirmacaoCadastro::ccRejeitada;
    // Declared outside the try so that the handler can reach it for the rollback.
    WriteTransaction tx(*FConexao);
    FLidosMestre.clear();
    try {
        if (FMestre->RowCount() == 0)
            throw DbError(kSelecioneCadastrado);
        // A new product's last purchase is written by its caller's insert only.
        QStringList mantidas = kMantidasMestre;
        if (FRegrasDoChamador && EmInclusao())
            mantidas.removeAll(QStringLiteral("PROD_ULTIMACOMPRA"));
        // Must precede both the writes and VerificarGravacao, which skips the columns marked here.
        FMestre->SetKeptElsewhere(mantidas);
        if (!FAlterandoStatus && !FRegrasDoChamador)
            ValidarFicha();
        EncerrarEdicao();
        if (!FAlterandoStatus)
            PrepararGravacao();
        tx.Start();
        AplicarAlteracoes();
        const int codigo = FMestre->Value(0, kChaveMestre).toInt();
        // A status change skips validation and preparation, so only its effect is checked: exactly
        // one row must carry this code, the new status and the flag N.
        if (FAlterandoStatus) {
            Query q(*FConexao);
            q.Open(QStringLiteral("select count(*) from TBPRODUTO where PROD_IDPRODUTO = :CODIGO "
                                  "and PROD_ATIVO = :ATIVO and PROD_SINCRONIZADO = 'N'"),
                   {codigo, FMestre->Value(0, "PROD_ATIVO")});
            const qint64 n = q.Fields(0).AsLargeInt();
            q.Close();
            if (n != 1)
                throw DbError(kSituacaoNaoVerificada);
        } else {
            VerificarGravacao(*FMestre, kChaveMestre, {kChaveMestre}, codigo, true);
            for (int i = 0; i < kDetalhesProduto; ++i) {
                const DefinicaoDetalhe& d = Definicao(TDetalheProduto(i));
                VerificarGravacao(*FDetalhes[i], QString::fromLatin1(d.link), d.chaves, codigo,
                                  false);
            }
        }
        // Set before the commit because an error during it does not tell whether the database kept
        // the changes.
        resultado = TConfirmacaoCadastro::ccIndeterminada;
        ConfirmarTransacao(tx);
        resultado = TConfirmacaoCadastro::ccConfirmada;
        // Accepted only after the commit, so a save that fails earlier leaves the changes pending.
        // The values read back follow as stored values of the master row.
        FMestre->AcceptChanges();
        for (auto& t : FDetalhes)
            t->AcceptChanges();
        for (const auto& [campo, valor] : FLidosMestre)
            FMestre->SetStoredValue(0, campo, valor);
    } catch (const platform::base::EErro& e) {
        Mensagem = e.Mensagem();
        if (resultado == TConfirmacaoCadastro::ccIndeterminada)
            Mensagem = kSemConfirmacao + Mensagem;
        // Rollback reports its failure as text. Any such text makes the outcome uncertain, even
        // when a check had rejected the save.
        const QString falha = tx.Rollback();
        if (!falha.isEmpty()) {
            resultado = TConfirmacaoCadastro::ccIndeterminada;
            Mensagem += kFalhaReverter + falha;
        }
    }
    // The outcome is already decided here, so a failure to close only adds to the message; a
    // confirmed save can therefore return with text in Mensagem.
    try {
        FConexao->Close();
    } catch (const std::exception& e) {
        Mensagem = (Mensagem + kFalhaLiberar + platform::db::ErrorText(e)).trimmed();
    }
    return resultado;
}

// Ignores the action and the original key. Dados receives the product code only on a confirmed
// save and otherwise keeps the caller's value.
TConfirmacaoCadastro TSessaoProdutoFireDAC::Gravar(TAcaoCadastroSimples, const int&, int& Dados,
                                                   QString& Mensagem) {
    const TConfirmacaoCadastro r = Gravar(Mensagem);
    if (r == TConfirmacaoCadastro::ccConfirmada)
        Dados = FMestre->Value(0, kChaveMestre).toInt();
    return r;
}

}  // namespace products
