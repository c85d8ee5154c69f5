#include "finance/receivables/store/linha_titulo_receber.h"

#include "finance/receivables/core/calculos_titulo.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

namespace finance {

using platform::base::Currency;

namespace {

QVariant Coluna(const platform::db::MemoryTable& Tabela, const char* Nome) {
    const int i = Tabela.FieldIndex(QString::fromLatin1(Nome));
    return i < 0 || Tabela.RecNo() < 0 ? QVariant() : Tabela.ValueAt(Tabela.RecNo(), i);
}

Currency Moeda(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return Currency::FromInt(v.toLongLong());
    return Currency::FromDoubleBankers(v.toDouble());
}

QDateTime Momento(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

}  // namespace

TTituloReceber LerTituloReceber(const platform::db::MemoryTable& T) {
    TTituloReceber r;
    r.Codigo = Coluna(T, "REC_IDRECEBER").toLongLong();
    r.Cliente = Coluna(T, "REC_IDCLIENTE").toInt();
    r.Natureza = Coluna(T, "REC_IDNATLANCAMENTO").toInt();
    r.TipoDocumento = Coluna(T, "REC_IDTIPODOCUMENTO").toInt();
    r.Parcela = Coluna(T, "REC_PARCNUMERO").toInt();
    r.Parcelas = Coluna(T, "REC_PARCQUANTIDADE").toInt();
    r.BancoEmissao = Coluna(T, "REC_IDBANCOEMISSAO").toInt();
    r.BancoPagamento = Coluna(T, "REC_IDBANCOPAGTO").toInt();
    r.Situacao = Texto(Coluna(T, "REC_SITUACAO"));
    r.Documento = Texto(Coluna(T, "REC_NUMDOCUMENTO"));
    r.Historico = Texto(Coluna(T, "REC_HISTORICO"));
    r.TipoJuro = Texto(Coluna(T, "REC_TPJURO"));
    r.TaxaJuro = Texto(Coluna(T, "REC_TPTAXAJURO"));
    r.TipoDesconto = Texto(Coluna(T, "REC_TPDESCONTO"));
    r.Emissao = Momento(Coluna(T, "REC_DTEMISSAO"));
    r.Vencimento = Momento(Coluna(T, "REC_DTVENCIMENTO"));
    r.VencimentoDesconto = Momento(Coluna(T, "REC_DTVENCDESCONTO"));
    r.Cadastro = Momento(Coluna(T, "REC_DTCADASTRO"));
    r.Quitacao = Momento(Coluna(T, "REC_DTQUITACAO"));
    r.Recebimento = Momento(Coluna(T, "REC_DTRECEBIMENTO"));
    r.Valor = Moeda(Coluna(T, "REC_VALOR"));
    r.Juro = Moeda(Coluna(T, "REC_VLRJURO"));
    r.Desconto = Moeda(Coluna(T, "REC_VLRDESCONTO"));
    r.Restante = Moeda(Coluna(T, "REC_VALOR_RESTANTE"));
    r.Amortizado = Moeda(Coluna(T, "REC_VALOR_AMORTIZADO"));
    return r;
}

void CalcularCamposTituloReceber(platform::db::MemoryTable& Tabela) {
    const TCamposCalculadosTitulo c = CalcularCamposTituloReceber(LerTituloReceber(Tabela));
    const auto valor = [](const std::optional<Currency>& v) {
        return v ? QVariant::fromValue(*v) : QVariant();
    };
    Tabela.SetValue(QStringLiteral("calc_VlrJuros"), valor(c.Juros));
    Tabela.SetValue(QStringLiteral("calc_VlrDescontos"), valor(c.Descontos));
    Tabela.SetValue(QStringLiteral("calc_VlrTotal"), valor(c.Total));
}

}  // namespace finance
