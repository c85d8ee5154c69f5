#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/connection_params.h"
#include "platform/db/query.h"

namespace framework {
class TConfigINI;
}

namespace tools::efdicmsipi {

// The database could not be opened: the program ends with this message, before any window.
class EConexaoEfd : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The commit of a preparation step was requested and the link dropped: whether it was
// written is not known.
class EResultadoIndeterminadoEfd : public platform::base::EErro {
public:
    using EErro::EErro;
};

// A Z reduction of the period belongs to a fiscal printer the company has not registered.
class EEcfNaoCadastrado : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMensagemFalhaConexao =
    QStringLiteral("Não foi possível conectar ao Banco de dados: ");

// One inventory of the choice list: INV_REFERENCIA is "month/year" and INV_VLRTOTAL the sum of
// its items' totals.
struct InventarioEfd {
    int id = 0;
    QString situacao;
    QString descricao;
    QDate dataInventario;
    QDate dataImpressao;
    QString referencia;
    platform::base::Currency valorTotal;
};

// One item of the chosen inventory, with the computed ICMS base and ICMS (six decimals).
struct ItemInventarioEfd {
    int idProduto = 0;
    QString ncm;
    QString descricao;
    QString cst;
    platform::base::Currency baseIcmsPercentual;
    platform::base::Currency aliquotaIcms;
    double valorBaseIcms = 0;
    double valorIcms = 0;
    QString situacaoTributaria;
    platform::base::Currency valorIcmsItem;
    QString unidade;
    platform::base::Currency quantidade;
    platform::base::Currency valorUnitario;
    platform::base::Currency valorTotal;
};

// A coupon whose addition or discount is spread over its items before a generation.
struct CupomRateioEfd {
    qint64 idCupom = 0;
    platform::base::Currency valor;       // CUF_VLRACRESCIMO or CUF_VLRDESCONTO
    platform::base::Currency totalItens;  // the non-cancelled items' CFI_VLRTOTAL
};

struct ItemCupomEfd {
    qint64 idCupom = 0;
    int idItem = 0;
    platform::base::Currency valorTotal;
};

enum class TipoRateioCupom { Acrescimo, Desconto };

// A named query parameter of a generation read.
using ParametroEfd = std::pair<QString, QVariant>;

// The generator's data access: one connection and short transactions. Each preparation step
// writes in its own short nowait transaction; the window's lists read in short read-only
// ones; the reads of one generation share one read-only snapshot begun after the last
// preparation step, so every block sees the same documents.
class TdtmConexao {
public:
    // Connects; a failure raises EConexaoEfd with kMensagemFalhaConexao and the error's text.
    explicit TdtmConexao(const platform::db::ConnectionParams& params);
    explicit TdtmConexao(const framework::TConfigINI& config);
    ~TdtmConexao();
    TdtmConexao(const TdtmConexao&) = delete;
    TdtmConexao& operator=(const TdtmConexao&) = delete;

    platform::db::Connection& Conexao() { return *conexao_; }

    // Refuses the period when a Z reduction dated in it carries a sequence number without a
    // registered printer (sequence 0 never has one); the first such number is named.
    void CheckMovimentoECF(const QDate& dataInicial, const QDate& dataFinal);

    // The inventories for the choice list, and one of them with its items by description.
    QList<InventarioEfd> Inventarios();
    std::optional<InventarioEfd> Inventario(int idInventario);
    QList<ItemInventarioEfd> ItensInventario(int idInventario);

    // TBSPEDFISCAL_INVENTARIO emptied, then filled with the inventory's products (none when
    // idInventario is 0), in one transaction.
    void PrepararInventarioSped(int idInventario);
    QList<int> ProdutosInventarioSped();

    // The coupons of the period with an addition (or a discount, non-cancelled coupons only)
    // and the non-cancelled items of one of them.
    QList<CupomRateioEfd> CuponsParaRateio(TipoRateioCupom tipo, const QDate& inicio,
                                           const QDate& fim);
    QList<ItemCupomEfd> ItensParaRateio(qint64 idCupom);
    // Writes each item's share (CFI_VLRACRESCIMO_RATEIO or CFI_VLRDESCONTO_RATEIO) in one
    // transaction.
    void GravarRateio(TipoRateioCupom tipo,
                      const QList<std::pair<ItemCupomEfd, platform::base::Currency>>& partes);

    // One preparation step: gravar runs inside a short nowait write transaction that is
    // committed at its end and rolled back when it throws. An unknown commit outcome raises
    // EResultadoIndeterminadoEfd.
    void GravarPreparacao(const std::function<void(platform::db::Connection&)>& gravar);

    // The reads of one generation: begins the snapshot, and ends it (also on a failure).
    void IniciarLeituraGeracao();
    void EncerrarLeituraGeracao();
    bool LendoGeracao() const { return lendo_; }
    // Opens one of the generator's queries by its name (qrReg0000, qrRegC170 ...) with its
    // parameters, inside the generation's snapshot. Each statement is prepared once per
    // generation and run again for every document; a parameter not given is null.
    platform::db::Query& Abrir(const QString& consulta, const QList<ParametroEfd>& parametros = {});
    // The number of rows the query gives with these parameters, in the same snapshot.
    int Contar(const QString& consulta, const QList<ParametroEfd>& parametros = {});
    // The statement text of a query by its name; empty for an unknown name.
    static QString TextoConsulta(const QString& consulta);

private:
    std::unique_ptr<platform::db::Connection> conexao_;
    std::vector<std::pair<QString, std::unique_ptr<platform::db::Query>>> preparadas_;
    bool lendo_ = false;

    platform::db::Query& Preparada(const QString& chave, const QString& texto);
    void Parametros(platform::db::Query& q, const QList<ParametroEfd>& parametros);
    template <typename F>
    auto LerCurto(F&& ler);
    template <typename F>
    void GravarCurto(F&& gravar);
};

// Value conversions of the generator's window.
// True when value is at least low and at most high; a null among them gives false. Numbers
// compare as numbers, dates as dates, anything else as text.
bool ValorEntre(const QVariant& valor, const QVariant& minimo, const QVariant& maximo);
// The value as text; null gives an empty text.
QString ValorParaTexto(const QVariant& valor);
// A number as its value; a text in the Brazilian form ("1.234,56": points group thousands,
// the comma separates decimals), whatever the process locale; null or unreadable gives 0.
platform::base::Currency ValorParaMoeda(const QVariant& valor);
// The value's text as an integer; null or unreadable gives 0.
int ValorParaInteiro(const QVariant& valor);
// A typed key in capitals: the accented lower-case letters and a to z; any other unchanged.
QChar LetraMaiuscula(QChar letra);

}  // namespace tools::efdicmsipi
