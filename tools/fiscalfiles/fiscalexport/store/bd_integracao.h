#pragma once

#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/connection_params.h"
#include "platform/db/query.h"
#include "tools/fiscalfiles/fiscalexport/core/arquivo_integracao.h"
#include "tools/fiscalfiles/fiscalexport/core/origem_dados.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

namespace framework {
class TConfigINI;
}

namespace tools::fiscalexport {

inline const QString kMensagemFalhaConexaoIntegracao =
    QStringLiteral("Não foi possível conectar ao Banco de dados: ");

// The database could not be opened: the program ends with this message, before any window.
class EConexaoIntegracao : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The current row of a query, by column name; an unknown column raises. The columns' places
// are looked up once (a prepared statement keeps its columns).
class TLinhaConsulta : public ILinhaDados {
public:
    explicit TLinhaConsulta(const platform::db::Query& consulta) : consulta_(consulta) {}
    QVariant Valor(const QString& coluna) const override;

private:
    const platform::db::Query& consulta_;
    mutable QHash<QString, int> indices_;
};

// A row whose values are held by position, its columns' places shared by the rows of one
// statement; a column the statement does not give may answer a constant (the same on every
// row), any other unknown column raises.
class TLinhaValores : public ILinhaDados {
public:
    struct TColunas {
        QHash<QString, int> Indices;
        QHash<QString, QVariant> Constantes;
    };
    TLinhaValores(std::shared_ptr<const TColunas> colunas, std::vector<QVariant> valores)
        : colunas_(std::move(colunas)), valores_(std::move(valores)) {}
    QVariant Valor(const QString& coluna) const override;
    // A value after the statement's own (a column the program computes).
    void Acrescentar(QVariant valor) { valores_.push_back(std::move(valor)); }

private:
    std::shared_ptr<const TColunas> colunas_;
    std::vector<QVariant> valores_;
};

// The rows of a master row's nested set, read in one statement for the whole period: the
// statement gives the rows of every master row in the master's order, each carrying the
// master's key (`ChaveDetalhe`, matched with the master's `Chave` columns); `Constantes`
// answers the columns the same on every row, which the statement need not deliver. A set
// with `Origem` has no statement of its own: its rows come from `Derivar` over the rows of
// set `Origem` of the same master row, so that one reading serves both (a note's lines give
// its items and its grouped detail).
struct TDetalheMesclado {
    using TDerivar =
        std::function<void(const std::vector<TLinhaValores>& linhas, const ILinhaDados& mestre,
                           const std::function<void(const ILinhaDados&)>& cada)>;
    QString Sql;
    QStringList Chave;
    QStringList ChaveDetalhe;
    QHash<QString, QVariant> Constantes;
    // Columns the program adds to each row read, from the row (the lines' stock movement,
    // from the CFOPs held in memory instead of a lookup per line).
    std::vector<std::pair<QString, std::function<QVariant(const TLinhaValores&)>>> Calculadas;
    int Origem = -1;
    TDerivar Derivar;
};

// The stock flag of a line's CFOP, as the line procedures join it: the CFOP's
// CFOP_MOVIMENTA_ESTOQUE, "S" when the CFOP is null, not registered or has no flag.
// `movimenta` holds the registered flags by CFOP.
QString MovimentacaoFisica(const QHash<int, QString>& movimenta, const QVariant& cfop);
// The registered CFOPs' stock flags.
QHash<int, QString> LerMovimentacaoCfop(platform::db::Connection& conexao);

// The figures of one note line as its grouped detail (NFD) sums them: the CFOP, the taxation
// kind by the ICMS situation (table B or the Simples CSOSN: T taxed, F substitution, I exempt,
// N not taxed, D deferred, O other), the interstate (ICME, on CFOPs starting 2, 3, 6 or 7) or
// internal (ICMS) rate and the amounts. `linha` is a row of SqlLinhasNota (the item columns
// with the base percentage, and for entries the exempt, other and no-credit amounts), so the
// same reading gives the note's items and this detail; SP_MRLEXP_PER_NF_DETALHE gives the
// same figures per line.
struct TDetalheLinhaNota {
    QVariant Cfop;  // integer, or null
    QString TipoTributacao;
    platform::base::Currency AliquotaIcme, AliquotaIcms;
    platform::base::Currency Total, BaseReduzida, BaseIcms, Icms, BaseIcmsSt, IcmsSt, Isentas,
        Outras, Diferimento, Desconto, SemAproveitamentoCredito;
};
TDetalheLinhaNota DetalheLinhaNota(const ILinhaDados& linha, bool saida);

// The period statement of the notes' lines (exits or entries), in the master procedure's
// order, its key in front: the columns of SP_MRLEXP_PER_NF_ITEM (the service tax, always
// zero on a note, left to the set's constants; the stock flag, from MovimentacaoFisica) and
// what the grouped detail adds.
QString SqlLinhasNota(bool saida);

// The period statement of the notes themselves (exits or entries), as SP_MRLEXP_NFSAIDA and
// SP_MRLEXP_NFENTRADA give them but for three columns the program adds from the row and the
// note's lines (ComplementoNota): the participant's document in digits, the kind of document
// and, for exits, whether the note was issued for a coupon (its own coupon reference or a
// line's). A function called per row in the statement cost the engine more than the row.
QString SqlMestreNota(bool saida);
void ComplementoNota(bool saida, const ILinhaDados& nota, const std::vector<TLinhaValores>& linhas,
                     TLinhaMemoria& colunas);
// A document in digits and capital letters, as FN_MRLEXP_DIGITOS gives it.
QString DigitosDocumento(const QString& texto);
// The kind of document written for a model, as FN_MRLEXP_ESPECIE gives it.
QString EspecieDocumento(const QString& modelo);

// The Z reductions read their coupons' lines once (SqlLinhasReducao: every line of the
// printer and day, cancelled ones included, each with its figures), and the program derives
// from them what SP_MRLEXP_REDUCAOZ (the totals), SP_MRLEXP_PER_RZ_DETALHE (the rates) and
// SP_MRLEXP_PER_RZ_ITEM (the items) give, with the procedures' rounding: amounts kept to
// two decimals are rounded half away from zero at each step, taxes to four.
QString SqlMestreReducao();
// The lines' stock flag comes from MovimentacaoFisica on their CFOP.
QString SqlLinhasReducao();
// The kind of a line's tax code, as FN_MRLEXP_TIPO_CODIGO gives it: F, I, N, S (service
// tax), T (an ICMS rate, four digits) or empty.
QChar TipoCodigoReducao(const QString& codigo);
// The totals of a reduction from its lines: the RDZ_VLR* columns of SP_MRLEXP_REDUCAOZ.
void TotaisReducao(const std::vector<TLinhaValores>& linhas, TLinhaMemoria& totais);
// The rates of a reduction from its lines (RDI_ALIQUOTA, RDI_BASECALCULO, RDI_IMPOSTO), by
// rate code.
void AliquotasReducao(const std::vector<TLinhaValores>& linhas,
                      const std::function<void(const ILinhaDados&)>& cada);
// The item row (SP_MRLEXP_PER_RZ_ITEM's columns) of a line that is neither cancelled nor on
// a cancelled coupon; false for one that is.
bool ItemReducao(const TLinhaValores& linha, TLinhaMemoria& item);

// A master row with columns computed from the row and the rows of one of its nested sets (the
// reductions' totals from their coupon lines, the notes' documents and coupon mark).
struct TComplementoMestre {
    int Conjunto = -1;
    std::function<void(const ILinhaDados& mestre, const std::vector<TLinhaValores>& linhas,
                       TLinhaMemoria& colunas)>
        Calcular;
};

// A stage's rows read from the database: the master statement (its :DataInicial and
// :DataFinal parameters take the period, in any letter case) and its nested sets. Each
// statement is prepared once, at its first use, and executed once per period (the nested
// sets walked in step with the master rows, which the stages ask for in order, every set of
// every row). The number of rows comes from `sqlQuantidade`, a count on the master's tables
// with the same period; a source without one (the company, the registries, the CT-e: few
// rows, no nested sets) reads its rows into memory when it opens, counts them there and
// starts again from memory.
class TOrigemConsulta : public IOrigemDados {
public:
    TOrigemConsulta(platform::db::Connection& conexao, QString sqlMestre,
                    std::vector<TDetalheMesclado> detalhes = {}, QString sqlQuantidade = {},
                    TComplementoMestre complemento = {});
    ~TOrigemConsulta() override;

    void Abrir(const QDate& inicio, const QDate& fim) override;
    void Fechar() override;
    int Quantidade() const override { return quantidade_; }
    void Reiniciar() override;
    const ILinhaDados* Proxima() override;
    void Detalhes(int conjunto, const std::function<void(const ILinhaDados&)>& cada) override;

    // The statements executed since the connection's reading began (counts included).
    qint64 Execucoes() const { return execucoes_; }
    void ZerarExecucoes() { execucoes_ = 0; }

private:
    void AbrirMestre();
    void AbrirDetalhes();
    bool DoMestre(int conjunto, const QVariantList& chave) const;
    QVariantList ChaveMestre(int conjunto) const;
    const std::vector<TLinhaValores>& Guardar(int conjunto);
    platform::db::Query& Preparada(std::unique_ptr<platform::db::Query>& q, const QString& sql);

    platform::db::Connection& conexao_;
    QString sqlMestre_;
    std::vector<TDetalheMesclado> detalhes_;
    QString sqlQuantidade_;
    std::unique_ptr<platform::db::Query> mestre_;
    std::unique_ptr<platform::db::Query> contagem_;
    std::vector<std::unique_ptr<platform::db::Query>> consultasDetalhe_;
    std::vector<std::unique_ptr<TLinhaConsulta>> linhasDetalhe_;
    // The rows of a set that another set derives from, read for the master row numbered
    // `ordemGuardada_` (rows are read once for both sets).
    std::vector<std::vector<TLinhaValores>> guardadasDetalhe_;
    std::vector<qint64> ordemGuardada_;
    std::vector<std::shared_ptr<TLinhaValores::TColunas>> colunasDetalhe_;
    std::vector<bool> derivados_;
    TComplementoMestre complemento_;
    // The master row with its computed columns in front.
    class TLinhaComplementada : public ILinhaDados {
    public:
        TLinhaComplementada(const ILinhaDados& base, const TLinhaMemoria& proprias)
            : base_(base), proprias_(proprias) {}
        QVariant Valor(const QString& coluna) const override;

    private:
        const ILinhaDados& base_;
        const TLinhaMemoria& proprias_;
    };
    TLinhaMemoria colunasComplemento_;
    std::unique_ptr<TLinhaComplementada> linhaComplementada_;
    qint64 ordemMestre_ = 0;
    std::unique_ptr<TLinhaConsulta> linha_;
    // The rows of a source without a count statement, and the place of the current one.
    std::vector<TLinhaMemoria> guardadas_;
    qsizetype posicaoGuardada_ = -1;
    bool guardadasAbertas_ = false;
    QDate inicio_, fim_;
    int quantidade_ = 0;
    bool primeira_ = false;
    qint64 execucoes_ = 0;
};

// fiscalexport's data module: its one connection and the sources of the stages, each bound
// to its procedure (the company row, the Z reductions with their rates and coupon items, the
// entry and exit notes with their grouped detail and items, the people, the products, the
// CT-e).
class TBD {
public:
    // Connects; a failure raises EConexaoIntegracao with the message above and the error's
    // text.
    explicit TBD(const platform::db::ConnectionParams& params);
    explicit TBD(const framework::TConfigINI& config);
    ~TBD();
    TBD(const TBD&) = delete;
    TBD& operator=(const TBD&) = delete;

    platform::db::Connection& Conexao() { return *conexao_; }
    TOrigensIntegracao Origens();

    // All reads of one generation share one read-only snapshot, so that a note and its lines,
    // or a note and its participant's line, come from one state of the database.
    void IniciarLeitura();
    void EncerrarLeitura();

    // The statements the sources executed since the last IniciarLeitura.
    qint64 Execucoes() const;

private:
    std::unique_ptr<platform::db::Connection> conexao_;
    std::unique_ptr<TOrigemConsulta> empresa_, reducoes_, entradas_, saidas_, pessoas_, produtos_,
        ctes_;
    // The CFOPs' stock flags, read at the start of each generation.
    std::shared_ptr<QHash<int, QString>> movimentaCfop_;
    qint64 execucoesProprias_ = 0;
};

// One run of the file over the data module: the reading snapshot around the stages of the
// accounting-integration file.
void GerarArquivoIntegracao(TBD& bd, TArquivoIntegracaoContabil& arquivo,
                            const TOpcoesIntegracao& opcoes, const QString& caminho);

}  // namespace tools::fiscalexport
