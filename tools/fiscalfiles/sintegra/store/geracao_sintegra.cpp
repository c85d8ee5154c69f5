/*
 * Builds the SINTEGRA file for a span of months from the program's database. A run first commits a
 * correction of purchase lines, then opens one read-only snapshot, fills a fresh model held in
 * sintegra_ with the company, notes, NFC-e totals, inutilised numbers and stock, closes the
 * snapshot and lets the model write the file. The readers take the period from the model, so it
 * must be set before they run, and the stock reader also needs the company's state. Items, NFC-e
 * summaries and stock register the products they name through one shared method that avoids
 * duplicates. Progress calls double as cancel points, and a cancel travels up as an exception that
 * ends the snapshot.
 */
#include "tools/fiscalfiles/sintegra/store/geracao_sintegra.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tools::sintegra {

using platform::base::Currency;
using platform::db::Isolation;
using platform::db::Query;
using platform::db::TransactionOptions;

namespace {

QString DataCurta(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Pads on the left with zeros up to the width and never cuts: 1234567 at width 9 gives
// "001234567", while a number longer than the width comes out whole.
QString Zeros(qint64 valor, int largura) {
    return QStringLiteral("%1").arg(valor, largura, 10, QChar('0'));
}

// The last six digits of a note number, as the file's six-digit field takes them.
int SeisUltimos(qint64 numero) {
    // The remainder is below 1000000, so it fits an int even when the note number itself needs 64
    // bits: 1234567 becomes 234567.
    return static_cast<int>(numero % 1000000);
}

// Decides whether a document enters the model at all; LerNotas passes over a numeric model missing
// from this list.
bool ModeloDeNota(int modelo) {
    static const int kModelos[] = {1, 4, 6, 7, 8, 9, 10, 11, 21, 22, 26, 55, 57};
    return std::find(std::begin(kModelos), std::end(kModelos), modelo) != std::end(kModelos);
}

// A subset of the models in ModeloDeNota. Model 57, for instance, is accepted as a note but gets
// no item lines, so a model added here must be in the other list too or it is never reached.
bool ModeloComItens(int modelo) {
    static const int kModelos[] = {1, 4, 6, 21, 22, 55};
    return std::find(std::begin(kModelos), std::end(kModelos), modelo) != std::end(kModelos);
}

// Trims because callers compare the result with one-letter codes such as "S" or "P", and the
// padding of a fixed-width column would make those comparisons fail.
QString Texto(const Query& q, const char* campo) {
    return q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
}

Currency Valor(const Query& q, const char* campo) {
    return q.FieldByName(QString::fromLatin1(campo)).AsCurrency();
}

}  // namespace

TBD::TBD(const framework::TConfigINI& config)
    : TBD(framework::ParametrosConexaoInstalacao(config)) {}

TBD::TBD(const platform::db::ConnectionParams& params)
    : conexao_(std::make_unique<platform::db::Connection>(params)) {
    // A new connection cannot carry on the transaction of a dropped one, and a run depends on its
    // single snapshot, so a lost connection has to surface as an error.
    conexao_->SetAutoReconnect(false);
    try {
        conexao_->Open();
    } catch (const platform::base::EErro& e) {
        // Gives callers one type to catch for a failed opening, with the original text kept after
        // the fixed prefix. The destructor does not run when the constructor throws; the
        // unique_ptr member still releases the connection object.
        throw EConexaoSintegra(kMensagemFalhaConexaoSintegra + e.Mensagem());
    }
}

// Ends a transaction that is still open, so that unfinished work is not left pending when the
// connection goes.
TBD::~TBD() {
    if (conexao_->InTransaction()) {
        conexao_->Rollback();
    }
}

// Works in its own write transaction, committed before Gerar opens the snapshot; the other way
// round, the snapshot would still show the old lines. The statement assigns constants, so
// repeating it on corrected rows leaves them the same.
void TBD::CorrigirItensEntrada() {
    platform::db::WriteTransaction transacao(*conexao_);
    transacao.Start();
    try {
        conexao_->ExecSQL(QStringLiteral(
            "update TBNFENTRADAITEM set NFEI_IDCSTB = '60', NFEI_VLRALIQUOTA = 0, "
            "NFEI_BASEICMS = 0 where NFEI_IDCFOP in (1401, 1403, 1406, 1407, 2401, 2403, 2406, "
            "2407)"));
        transacao.Commit();
    } catch (const std::exception& e) {
        // When the connection drops around the commit, nobody can tell whether the update was
        // stored. The user is told to generate again, which does no harm because the update gives
        // the same result a second time.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            throw platform::base::EErro(QStringLiteral(
                "A conexão com o banco de dados caiu durante a correção dos itens de entrada; "
                "não é possível saber se ela foi gravada. Gere o arquivo novamente."));
        }
        // Any other failure goes on with its original type and text.
        throw;
    }
}

// Stops at the first refusal, so with several wrong choices the user hears of one at a time: file,
// months, inventory date, then year.
RecusaSintegra ValidarOpcoesSintegra(const OpcoesSintegra& opcoes) {
    const QString pasta = QFileInfo(opcoes.arquivo).absolutePath();
    // A name made of blanks needs its own test, because as a relative path its folder would be the
    // current directory, which exists. Beyond that only the folder is checked; the file itself
    // need not exist yet.
    if (opcoes.arquivo.trimmed().isEmpty() || !QDir(pasta).exists()) {
        return {CampoSintegra::Arquivo,
                QStringLiteral("Caminho informado para o arquivo  inválido!")};
    }
    // Equal months pass and mean a one-month run. Both months belong to the same year, so a span
    // across New Year takes two runs.
    if (opcoes.mesFinal < opcoes.mesInicial) {
        return {CampoSintegra::MesInicial,
                QStringLiteral("O Mês Final deve ser maior ou igual ao Mês Inicial")};
    }
    if (opcoes.inventario && !opcoes.dataInventario.isValid()) {
        return {CampoSintegra::DataInventario,
                QStringLiteral("Informe a data de referência do inventário.")};
    }
    // Both limits are accepted, the same as in AnoSintegraValido; change the two together.
    if (opcoes.ano < 1990 || opcoes.ano > 2050) {
        return {CampoSintegra::Ano, QStringLiteral("Ano digitado inválido")};
    }
    return {};
}

// Empty or non-numeric text leaves ok false and is refused before the range matters. Surrounding
// blanks are tolerated.
bool AnoSintegraValido(const QString& texto) {
    bool ok = false;
    const int ano = texto.trimmed().toInt(&ok);
    return ok && ano >= 1990 && ano <= 2050;
}

// Joins the parts as they come: no separator is added after the folder and nothing is removed from
// the document number, so the folder must already end in its separator. In the date format the
// quotes make the underscore literal text.
QString ArquivoSintegraProposto(const QString& pasta, const QString& cnpjEmpresa,
                                const QDate& hoje) {
    return pasta + cnpjEmpresa + hoje.toString(QStringLiteral("'_'yyyyMMdd")) +
           QStringLiteral(".TXT");
}

// Keeps a reference, so the TBD must outlive this object.
TGeracaoSintegra::TGeracaoSintegra(TBD& bd) : bd_(bd) {}

// Asks for a cancel before reporting, so a cancelled run shows no further step. The exception
// unwinds through the reader in progress up to Gerar, which ends the transaction. Both callbacks
// are optional and are tested first, since calling an empty std::function throws.
void TGeracaoSintegra::Geral(const QString& mensagem, int total, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoSintegra();
    }
    if (progressoGeral_) {
        progressoGeral_(mensagem, total, posicao);
    }
}

// The same contract as Geral for the inner steps, which lets a cancel take effect in the middle of
// a long note.
void TGeracaoSintegra::Item(const QString& mensagem, int total, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoSintegra();
    }
    if (progressoItem_) {
        progressoItem_(mensagem, total, posicao);
    }
}

// Adds the product to the model unless it is already there, so callers may pass the same id for
// every line that names it. The row is read again on each call, before the duplicate test. Needs
// sintegra_ with its period set, because the product's validity is the period of the run.
void TGeracaoSintegra::AdicionarProduto(int idProduto) {
    Query q(bd_.Conexao());
    q.Open(QStringLiteral("select PROD_IDPRODUTO, PROD_CODNCM, PROD_IDSITTRIBUTARIA, "
                          "PROD_DESCRICAO, PROD_IDUNIDADE, PROD_ICMS, PROD_BASEICMS "
                          "from TBPRODUTO where PROD_IDPRODUTO = :IDPRODUTO"),
           {idProduto});
    // An id without a row adds no product; the line or stock record that names it still enters the
    // model.
    if (q.Eof()) {
        return;
    }
    IProduto p = NovoProduto();
    p->SetValidadeInicial(sintegra_->DataInicial());
    p->SetValidadeFinal(sintegra_->DataFinal());
    p->SetCodProduto(QString::number(idProduto));
    // The code goes in without its dots: "1006.30.21" becomes "10063021".
    p->SetCodNCM(Texto(q, "PROD_CODNCM").remove(QChar('.')));
    p->SetDescricao(Texto(q, "PROD_DESCRICAO"));
    p->SetUnidade(Texto(q, "PROD_IDUNIDADE"));
    p->SetAliquotaIPI(Currency());
    p->SetAliquotaICMS(Valor(q, "PROD_ICMS"));
    // The table holds the percentage of the value that is taxed, while the model wants the part
    // taken off: 100 gives a reduction of 0, and 70 would give 30.
    p->SetReducaoBaseCalc(Currency::FromInt(100) - Valor(q, "PROD_BASEICMS"));
    p->SetBaseICMSST(Currency());
    // -1 means that the product was not found in the list.
    if (sintegra_->Produto()->ExisteProduto(p) == -1) {
        sintegra_->Produto()->Inserir(p);
    }
}

// Copies the note headers to memory and closes that query, then asks for each note's ICMS totals
// and item lines with two queries reused through their parameters. The list also gives the
// progress bar its total before the first note is handled.
void TGeracaoSintegra::LerNotas(const OpcoesSintegra& opcoes) {
    Query notas(bd_.Conexao());
    notas.Open(QStringLiteral("select * from SP_SINTEGRA_NF(:DATAINI, :DATAFIM) "
                              "order by NF_DTENTRADA"),
               {sintegra_->DataInicial(), sintegra_->DataFinal()});
    struct Linha {
        int id;
        qint64 numero;
        QDate data;
        QString modelo, uf, cnpj, ie, subserie, serie, tipo, frete, emitente, situacao;
        Currency vFrete, vSeguro, vDespesa, vDesconto, vIpi;
        // Remembers a null series apart from an empty one, since the text in serie does not have
        // to show the difference and both detail queries need the original value back.
        bool serieNula;
    };
    QList<Linha> linhas;
    for (; !notas.Eof(); notas.Next()) {
        linhas.append(
            {notas.FieldByName(QStringLiteral("NF_IDNF")).AsInteger(),
             notas.FieldByName(QStringLiteral("NF_NUMERO")).AsLargeInt(),
             notas.FieldByName(QStringLiteral("NF_DTENTRADA")).AsDate(),
             Texto(notas, "NF_TPDOCUMENTO"), Texto(notas, "NF_UF"), Texto(notas, "NF_CNPJCPF"),
             Texto(notas, "NF_INSCESTADUAL"), Texto(notas, "NF_SUBSERIE"), Texto(notas, "NF_SERIE"),
             Texto(notas, "NF_TIPO"), Texto(notas, "NF_MODFRETE"), Texto(notas, "NF_TPEMITENTE"),
             Texto(notas, "NF_SITUACAO"), Valor(notas, "NF_VLRFRETE"), Valor(notas, "NF_VLRSEGURO"),
             Valor(notas, "NF_VLRDESPESA"), Valor(notas, "NF_VLRDESCONTO"),
             Valor(notas, "NF_VLRIPI"), notas.FieldByName(QStringLiteral("NF_SERIE")).IsNull()});
    }
    notas.Close();
    // With the notes switched off nothing enters the model from here, though LerInutilizadas still
    // adds its numbers.
    if (!opcoes.notasFiscais) {
        return;
    }
    Query icms(bd_.Conexao());
    // The ordering matters beyond presentation: the first row returned is the one that receives
    // the note's freight, expenses and IPI.
    icms.SetSQL(
        QStringLiteral("select * from SP_SINTEGRA_NF_ICMS(:NF_IDNF, :NF_SERIE, :NF_TIPO) "
                       "order by NF_IDCFOP, NF_VLRALIQUOTA"));
    Query itens(bd_.Conexao());
    itens.SetSQL(
        QStringLiteral("select * from SP_SINTEGRA_NF_ITEM(:NF_IDNF, :NF_SERIE, :NF_TIPO)"));
    int posicao = 0;
    for (const Linha& l : linhas) {
        ++posicao;
        Geral(QStringLiteral("Notas Fiscais - Lanç.: %1   Núm.:%2   Data: %3")
                  .arg(Zeros(l.id, 6), Zeros(l.numero, 9), DataCurta(l.data)),
              static_cast<int>(linhas.size()), posicao);
        bool ok = false;
        const int modelo = l.modelo.toInt(&ok);
        // A model that is not a number stops the whole run with the entry's id in the message,
        // whereas a numeric model outside the list is merely passed over below.
        if (!ok) {
            throw platform::base::EErro(
                QStringLiteral("O modelo \"%1\" do lançamento %2 não é um número.")
                    .arg(l.modelo)
                    .arg(l.id));
        }
        // Tested before New() is called, so a skipped document leaves no half-filled note in the
        // model. It has already counted in the progress.
        if (!ModeloDeNota(modelo)) {
            continue;
        }
        INF nota = sintegra_->NF()->New();
        nota->SetUF(l.uf);
        nota->SetCNPJ(l.cnpj);
        nota->SetInscEstadual(l.ie);
        nota->SetData(l.data);
        nota->SetModelo(static_cast<qint16>(modelo));
        nota->SetSubSerie(l.subserie);
        nota->SetFrete(l.vFrete);
        nota->SetSeguro(l.vSeguro);
        nota->SetDespAcessoria(l.vDespesa);
        nota->SetDesconto(l.vDesconto);
        nota->SetNumero(SeisUltimos(l.numero));
        // Series "0" stands for no series and goes in blank; LerInutilizadas follows the same
        // rule.
        nota->SetSerie(l.serie == QStringLiteral("0") ? QString() : l.serie);
        // Whatever is not "C", a blank included, counts as FOB.
        nota->SetModFrete(l.frete == QStringLiteral("C") ? mdfCIF : mdfFOB);
        const bool propria = l.emitente == QStringLiteral("P");
        nota->SetTipoEmitente(propria ? tpeProprio : tpeTerceiros);
        // The letters S, E, X and D are told apart; any other content, or none, leaves the note
        // normal.
        TSituacao situacao = nfNormal;
        if (l.situacao == QStringLiteral("S")) {
            situacao = nfCancelado;
        } else if (l.situacao == QStringLiteral("E")) {
            situacao = nfExtNormal;
        } else if (l.situacao == QStringLiteral("X")) {
            situacao = nfExtCancelado;
        } else if (l.situacao == QStringLiteral("D")) {
            situacao = nfDenegado;
        }
        nota->SetSituacao(situacao);

        icms.Close();
        icms.ParamByName(QStringLiteral("NF_IDNF")).SetValue(l.id);
        // A null series is passed as null, not as empty text, because SQL does not treat the two
        // as equal and the procedure could miss the rows.
        icms.ParamByName(QStringLiteral("NF_SERIE"))
            .SetValue(l.serieNula ? QVariant() : QVariant(l.serie));
        icms.ParamByName(QStringLiteral("NF_TIPO")).SetValue(l.tipo);
        icms.Open();
        bool primeira = true;
        for (; !icms.Eof(); icms.Next()) {
            const INFICMS linha = nota->NFICMS()->New();
            linha->SetAliquota(Valor(icms, "NF_VLRALIQUOTA"));
            linha->SetCFOP(
                static_cast<qint16>(icms.FieldByName(QStringLiteral("NF_IDCFOP")).AsInteger()));
            // The amount added to the row's total depends on who issued the note: the retained
            // ICMS for the company's own notes, the FCP-ST for those of third parties.
            Currency total = Valor(icms, "NF_VLRTOTAL") +
                             (propria ? Valor(icms, "NF_VLRICMSST") : Valor(icms, "NF_VLRFCPST"));
            // The note's freight, expenses and IPI go once into its value, on its first line.
            if (primeira) {
                if (propria) {
                    total = total + l.vDespesa + l.vIpi;
                    if (l.tipo != QStringLiteral("X") && l.vFrete > Currency()) {
                        total = total + l.vFrete;
                    }
                } else if (l.tipo != QStringLiteral("X") && l.vFrete > Currency()) {
                    total = total + l.vFrete + l.vDespesa + l.vIpi;
                }
            }
            // Cleared after whichever row came first, whether or not it received anything. With
            // rows of 300 and 10, freight 10 and expenses 5, the totals become 315 and 10; without
            // this flag the 15 would be counted twice.
            primeira = false;
            linha->SetValorTotal(total);
            linha->SetBaseICMS(Valor(icms, "NF_VLRBASEICMS"));
            linha->SetValorICMS(Valor(icms, "NF_VLRICMS"));
            linha->SetIsentasNTribut(Valor(icms, "NF_VLRISENTAS"));
            linha->SetOutras(Valor(icms, "NF_VLROUTRAS"));
            // A substitution record exists just for rows with retained ICMS. It takes its CFOP
            // from the line filled above, which ties the two together.
            if (Valor(icms, "NF_VLRICMSST") > Currency()) {
                const INFST st = nota->NFST()->New();
                st->SetCFOP(linha->CFOP());
                st->SetBaseCalcICMSST(Valor(icms, "NF_VLRBASEICMSST"));
                st->SetICMSRetido(Valor(icms, "NF_VLRICMSST"));
            }
        }
        icms.Close();

        // Documents without item lines, such as model 57, stop here and keep the expenses of their
        // header.
        if (!ModeloComItens(modelo)) {
            continue;
        }
        itens.Close();
        itens.ParamByName(QStringLiteral("NF_IDNF")).SetValue(l.id);
        itens.ParamByName(QStringLiteral("NF_SERIE"))
            .SetValue(l.serieNula ? QVariant() : QVariant(l.serie));
        itens.ParamByName(QStringLiteral("NF_TIPO")).SetValue(l.tipo);
        itens.Open();
        struct ItemLido {
            int cfop;
            QString cst;
            int produto;
            Currency quantidade, valor, desconto, aliquota, base, baseSt, ipi, despesas;
        };
        // Reads the lines in full first, so that their number is known for the progress bar and
        // the query is closed before AdicionarProduto opens others.
        QList<ItemLido> lidos;
        for (; !itens.Eof(); itens.Next()) {
            // The last value joins the line's general expenses and its FCP-ST; those sums later
            // form the note's accessory expenses.
            lidos.append({itens.FieldByName(QStringLiteral("NF_IDCFOP")).AsInteger(),
                          Texto(itens, "NF_CST"),
                          itens.FieldByName(QStringLiteral("NF_IDPRODUTO")).AsInteger(),
                          Valor(itens, "NF_QUANTIDADE"), Valor(itens, "NF_VLRPRODUTO"),
                          Valor(itens, "NF_VLRDESCONTO"), Valor(itens, "NF_VLRALIQUOTA"),
                          Valor(itens, "NF_VLRBASEICMS"), Valor(itens, "NF_VLRBASEICMSST"),
                          Valor(itens, "NF_VLRIPI"),
                          Valor(itens, "VLR_DESPESAS_GERAL") + Valor(itens, "NF_VLRFCPST")});
        }
        itens.Close();
        Currency despesas;
        int numero = 0;
        for (const ItemLido& i : lidos) {
            ++numero;
            Item(QStringLiteral("Itens da Nota fiscal"), static_cast<int>(lidos.size()), numero);
            const INFItem item = nota->NFItem()->New();
            // Lines are numbered from 1 in the order the procedure returns them, not by a number
            // stored in the database.
            item->SetNumItem(static_cast<qint16>(numero));
            item->SetCFOP(static_cast<qint16>(i.cfop));
            item->SetCST(i.cst);
            item->SetCodProduto(QString::number(i.produto));
            // A quantity of zero or less enters as 1, so no line goes out without a quantity.
            item->SetQuantidade(i.quantidade > Currency() ? i.quantidade.ToDouble() : 1.0);
            item->SetValorProduto(i.valor);
            item->SetDesconto(i.desconto);
            item->SetAliquota(i.aliquota);
            item->SetBaseICMS(i.base);
            item->SetBaseICMSST(i.baseSt);
            item->SetIPI(i.ipi);
            despesas = despesas + i.despesas;
            AdicionarProduto(i.produto);
        }
        // The accessory expenses of a note with lines are those of all its lines.
        if (!lidos.isEmpty()) {
            // Overwrites the value taken from NF_VLRDESPESA; a note whose item query returned
            // nothing keeps that header value.
            nota->SetDespAcessoria(despesas);
        }
    }
}

// Makes two passes over the consumer sales of the period: first the number ranges with their
// totals, then the monthly totals per product. The same query object serves both, so the first
// result is closed before the second is opened.
void TGeracaoSintegra::LerConsumidor() {
    Query q(bd_.Conexao());
    q.Open(QStringLiteral("select * from SP_SINTEGRA_NFCE(:DATAINI, :DATAFIM)"),
           {sintegra_->DataInicial(), sintegra_->DataFinal()});
    struct Faixa {
        QDate data;
        int inicial, final_;
        Currency total, base, isentas, outras, aliquota;
    };
    QList<Faixa> faixas;
    for (; !q.Eof(); q.Next()) {
        faixas.append({q.FieldByName(QStringLiteral("DATAEMISSAO")).AsDate(),
                       q.FieldByName(QStringLiteral("NUMINICIAL")).AsInteger(),
                       q.FieldByName(QStringLiteral("NUMFINAL")).AsInteger(),
                       Valor(q, "VALORTOTAL"), Valor(q, "BASEICMS"), Valor(q, "ISENTASNTRIB"),
                       Valor(q, "OUTRAS"), Valor(q, "ALIQUOTA")});
    }
    q.Close();
    // The message reads the first range, and first() must not be called on an empty list. It
    // reports one overall step for the whole pass, while the loop below drives the item bar.
    if (!faixas.isEmpty()) {
        Geral(QStringLiteral("Notas Fiscais de Consumidor - Lanç.: %1   Núm.:%2   Data: %3")
                  .arg(Zeros(faixas.first().inicial, 6), Zeros(faixas.first().inicial, 9),
                       DataCurta(faixas.first().data)),
              1, 1);
    }
    int n = 0;
    for (const Faixa& f : faixas) {
        Item(QStringLiteral("Itens da Nota fiscal Venda Consumidor"),
             static_cast<int>(faixas.size()), ++n);
        const INFC nfc = sintegra_->NFC()->New();
        nfc->SetDataEmissao(f.data);
        // Model and series are fixed here; the procedure's rows supply the dates, numbers and
        // amounts.
        nfc->SetModeloDoc(65);
        nfc->SetNumInicial(f.inicial);
        nfc->SetNumFinal(f.final_);
        nfc->SetSerie(QStringLiteral("D"));
        nfc->SetValorTotal(f.total);
        nfc->SetBaseICMS(f.base);
        nfc->SetIsentasNTrib(f.isentas);
        nfc->SetOutras(f.outras);
        nfc->SetAliquota(f.aliquota);
    }

    q.Open(QStringLiteral("select * from SP_SINTEGRA_NFCE_60R(:DATAINI, :DATAFIM)"),
           {sintegra_->DataInicial(), sintegra_->DataFinal()});
    // One product's sales in one month, so a period of several months can hold the same product
    // more than once.
    struct Mes {
        int mes, ano, produto;
        Currency quantidade, bruto, base, aliquota;
    };
    QList<Mes> meses;
    for (; !q.Eof(); q.Next()) {
        meses.append({q.FieldByName(QStringLiteral("MES")).AsInteger(),
                      q.FieldByName(QStringLiteral("ANO")).AsInteger(),
                      q.FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger(), Valor(q, "QUANT"),
                      Valor(q, "VLR_BRUTO"), Valor(q, "VLR_BICMS"), Valor(q, "ALIQ_ICMS")});
    }
    q.Close();
    if (!meses.isEmpty()) {
        Geral(QStringLiteral("Notas Fiscais de Consumidor - Produto.: %1")
                  .arg(Zeros(meses.first().produto, 6)),
              1, 1);
    }
    n = 0;
    for (const Mes& m : meses) {
        Item(QStringLiteral("Itens da Nota fiscal Venda Consumidor"),
             static_cast<int>(meses.size()), ++n);
        // The summary refers to the product by its code, so the product is registered along with
        // it.
        AdicionarProduto(m.produto);
        const INFCResumoMes r = sintegra_->NFCResumoMes()->New();
        r->SetMes(static_cast<qint16>(m.mes));
        r->SetAno(static_cast<qint16>(m.ano));
        r->SetCodProduto(QString::number(m.produto));
        r->SetQuantidade(m.quantidade.ToDouble());
        r->SetValorBrutoProduto(m.bruto);
        r->SetBaseCalcICMS(m.base);
        r->SetAliquota(m.aliquota);
    }
}

// Expands each registered range into one note per number, with no value lines. Gerar calls it
// whatever the options say.
void TGeracaoSintegra::LerInutilizadas() {
    // The ranges registered during the period, its last day included, of model 55.
    Query q(bd_.Conexao());
    // The column carries a time of day, so the upper limit is the day after the period and is
    // itself excluded: 31 March at 20:00 is below 1 April and enters, while a limit of "up to 31
    // March" would lose it.
    q.Open(QStringLiteral("select * from TB_NFELETRONICA_INUTILIZACAO where MODELO = 55 and "
                          "DT_CADASTRO >= :DT_INICIAL and DT_CADASTRO < :DTFINAL "
                          "order by DT_CADASTRO, SERIE, NUMERO_INICIAL"),
           {sintegra_->DataInicial(), sintegra_->DataFinal().addDays(1)});
    for (; !q.Eof(); q.Next()) {
        const int inicial = q.FieldByName(QStringLiteral("NUMERO_INICIAL")).AsInteger();
        const int final_ = q.FieldByName(QStringLiteral("NUMERO_FINAL")).AsInteger();
        const int serie = q.FieldByName(QStringLiteral("SERIE")).AsInteger();
        const QDate data = q.FieldByName(QStringLiteral("DT_CADASTRO")).AsDate();
        // Both ends belong to the range, so 1001 to 1003 gives three notes; a range whose end is
        // below its start gives none.
        for (int numero = inicial; numero <= final_; ++numero) {
            const INF nota = sintegra_->NF()->New();
            nota->SetData(data);
            nota->SetModelo(55);
            nota->SetTipoEmitente(tpeProprio);
            nota->SetSituacao(nfInutilizado);
            nota->SetNumero(SeisUltimos(numero));
            nota->SetSerie(serie == 0 ? QString() : QString::number(serie));
        }
    }
}

// Takes the stock at its own reference date, which may lie outside the period of the notes. Must
// run after the company is filled, because each record copies the company's UF.
void TGeracaoSintegra::LerInventario(const OpcoesSintegra& opcoes) {
    Query q(bd_.Conexao());
    q.Open(QStringLiteral("select IDPRODUTO, QT_ESTOQUE, VLR_ESTOQUE_CUSTO "
                          "from SP_PRODUTO_INVENTARIO(:DATA_REFERENCIA)"),
           {opcoes.dataInventario});
    struct Posicao {
        int produto;
        Currency quantidade, valor;
    };
    QList<Posicao> posicoes;
    for (; !q.Eof(); q.Next()) {
        // The fields are read by position, so their order must stay that of the select list above.
        posicoes.append(
            {q.Fields(0).AsInteger(), q.Fields(1).AsCurrency(), q.Fields(2).AsCurrency()});
    }
    q.Close();
    int n = 0;
    for (const Posicao& p : posicoes) {
        Geral(QStringLiteral("Inventário - Produto N.: %1").arg(Zeros(p.produto, 8)),
              static_cast<int>(posicoes.size()), ++n);
        // Products with no stock or a negative one are left out, and so are not registered from
        // here either. The step was already reported, which lets the bar reach its end.
        if (p.quantidade <= Currency()) {
            continue;
        }
        const IInventario i = sintegra_->Inventario()->New();
        i->SetDataInventario(opcoes.dataInventario);
        i->SetCodProduto(QString::number(p.produto));
        i->SetQuantidade(p.quantidade.ToDouble());
        i->SetValorTotal(p.valor);
        i->SetTipoPosse(tpo1);
        i->SetCNPJ(QStringLiteral("0"));
        i->SetInscEstadual(QString());
        i->SetUF(sintegra_->Empresa()->UF());
        AdicionarProduto(p.produto);
    }
}

// The order of the steps carries the correctness of the run: correction, empty model, period,
// snapshot, company, readers, and finally the file. The first progress call comes before the
// correction, so a cancel noticed there leaves the database untouched.
bool TGeracaoSintegra::Gerar(const OpcoesSintegra& opcoes) {
    erros_.clear();
    Geral(QStringLiteral("Validação dos registros.."), 1, 1);
    bd_.CorrigirItensEntrada();

    // Each run starts from a new model, so nothing of an earlier run carries over. The callbacks
    // below capture this object, and the model must not call them after it is gone.
    sintegra_ = NovoSintegra();
    sintegra_->SetOnErro([this](const QString& e) { erros_.append(e); });
    sintegra_->SetOnProgresso([this](const QString& m, int total, int posicao) {
        if (progressoArquivo_) {
            progressoArquivo_(m, total, posicao);
        }
    });
    if (hoje_) {
        sintegra_->DefinirRelogio(hoje_);
    }
    // The readers use these dates as query parameters and as the validity of the products, so they
    // have to be in place before any reading.
    sintegra_->SetDataInicial(opcoes.DataInicial());
    sintegra_->SetDataFinal(opcoes.DataFinal());
    sintegra_->SetNatOperacao(opeTotal);
    sintegra_->SetFinalidade(opcoes.retificacao ? finRetificacaoTotal : finNormal);

    // Every read of the run sees the database as it was at one moment.
    TransactionOptions retrato;
    retrato.isolation = Isolation::Snapshot;
    retrato.readOnly = true;
    retrato.wait = false;
    // Stands outside the try: if the start fails there is no transaction to roll back.
    bd_.Conexao().StartTransaction(retrato);
    try {
        Query empresa(bd_.Conexao());
        empresa.Open(QStringLiteral(
            "select EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, EMP_ENDERECO, EMP_COMPLEMENTO, "
            "EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_CEP, EMP_UF, EMP_FONE, EMP_RESPONSAVEL "
            "from TBEMPRESA where EMP_IDEMPRESA = 1"));
        const IEmpresa& e = sintegra_->Empresa();
        e->SetRazaoSocial(Texto(empresa, "EMP_RAZAOSOCIAL"));
        e->SetCNPJ(Texto(empresa, "EMP_CNPJCPF"));
        e->SetInscEstadual(Texto(empresa, "EMP_INSCESTRG"));
        e->SetEndereco(Texto(empresa, "EMP_ENDERECO"));
        e->SetComplemento(Texto(empresa, "EMP_COMPLEMENTO"));
        bool ok = false;
        const int numero = Texto(empresa, "EMP_NUMERO").toInt(&ok);
        // The address number is free text in the table; "S/N", for example, does not convert and
        // enters as 0.
        e->SetNumero(ok ? numero : 0);
        e->SetBairro(Texto(empresa, "EMP_BAIRRO"));
        e->SetMunicipio(Texto(empresa, "EMP_CIDADE"));
        e->SetCEP(Texto(empresa, "EMP_CEP"));
        e->SetUF(Texto(empresa, "EMP_UF"));
        e->SetFone(Texto(empresa, "EMP_FONE"));
        e->SetFax(Texto(empresa, "EMP_FONE"));
        e->SetResponsavel(Texto(empresa, "EMP_RESPONSAVEL"));
        e->SetSubstitutoTributario(false);
        e->SetContribuinteIPI(false);
        empresa.Close();

        Geral(QStringLiteral("Dados da Empresa"), 1, 1);
        // The company filled above is still there after this call, and LerInventario relies on it.
        sintegra_->LimparRegistros();
        LerNotas(opcoes);
        if (opcoes.nfce) {
            LerConsumidor();
        }
        LerInutilizadas();
        if (opcoes.inventario) {
            LerInventario(opcoes);
        }
        // The reading is over here, so the transaction is not held open while the file is written.
        bd_.Conexao().Commit();
    } catch (...) {
        // Catches everything, cancels included, so that the shared connection is free for the next
        // run; the exception then continues to the caller.
        bd_.Conexao().Rollback();
        throw;
    }
    // From this point no cancel is asked for, so a caller can use the callback to withdraw the
    // option from the user.
    if (antesDoArquivo_) {
        antesDoArquivo_();
    }
    return sintegra_->GerarArquivo(opcoes.arquivo);
}

}  // namespace tools::sintegra
