#include "invoicing/emission/core/situacao_fiscal.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace invoicing {

bool StatusAutorizacaoNFe(int status) {
    return status == 100 || status == 150;
}

bool StatusDenegacaoNFe(int status) {
    return status == 110 || status == 301 || status == 302 || status == 303;
}

bool StatusCancelamentoRegistrado(int status) {
    return status == 135 || status == 155;
}

int AcaoRetornoConsultaNFSaida(int status, const QString& situacao, const QString& chave,
                               bool jaTinhaProtocolo, bool permitirReenvio) {
    if (StatusAutorizacaoNFe(status)) {
        if (situacao == QLatin1String("E") && !chave.trimmed().isEmpty() && jaTinhaProtocolo)
            return arcNada;
        return arcAutorizacao;
    }
    if (status == 101)
        return arcCancelamento;
    if (StatusDenegacaoNFe(status))
        return situacao == QLatin1String("D") ? arcNada : arcDenegacao;
    if (status == 217)
        return permitirReenvio ? arcLotePendente : arcNada;
    return arcNada;
}

QString CampoFaltanteDestinatario(const TEnderecoFiscalDestinatarioNFSaida& e) {
    if (e.UF == QLatin1String("EX"))
        return QString();
    const std::pair<const QString*, const char*> itens[] = {
        {&e.RazaoSocial, "Razão Social"},
        {&e.Documento, "CPF ou CNPJ"},
        {&e.Logradouro, "Endereço"},
        {&e.Numero, "Número"},
        {&e.Bairro, "Bairro"},
        {&e.CidadeIBGE, "Cidade"},
        {&e.CEP, "CEP"},
        {&e.UF, "UF"},
    };
    for (const auto& [valor, legenda] : itens)
        if (valor->trimmed().isEmpty())
            return QString::fromUtf8(legenda);
    return QString();
}

QString DescricaoDenegacao(int status, const QString& motivo) {
    switch (status) {
        case 110:
            return QStringLiteral("110 - Nota fiscal denegada");
        case 301:
            return QStringLiteral("301 - Irregularidade fiscal do emitente");
        case 302:
            return QStringLiteral("302 - Irregularidade fiscal do destinatário");
        case 303:
            return QStringLiteral("303 - Destinatário não habilitado a operar na UF");
        default:
            return motivo;
    }
}

bool AmbienteProducaoNFe(bool possuiConfiguracao, const QString& ambiente) {
    return !possuiConfiguracao || ambiente.trimmed() == QLatin1String("P");
}

bool FechamentoMovimentaEstoque(bool possuiConfiguracao, const QString& ambiente, bool venda) {
    return AmbienteProducaoNFe(possuiConfiguracao, ambiente) && !venda;
}

bool FechamentoGeraFinanceiro(bool lancarCaixa, const QString& geraFinanceiro) {
    return lancarCaixa && geraFinanceiro.trimmed() == QLatin1String("S");
}

int TipoMovimentoItemFechamento(bool estorno, bool notaMovimenta, bool cfopMovimenta,
                                const QString& tipoCFOP) {
    if (!notaMovimenta || !cfopMovimenta)
        return 0;
    if (estorno)
        return 3;
    return tipoCFOP.trimmed() == QLatin1String("E") ? 1 : 2;
}

int TipoMovimentoEstoqueFechamento(int tipo) {
    switch (tipo) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 5;
        default:
            throw framework::EArgumentException(
                QStringLiteral("O item não possui movimento de estoque."));
    }
}

int TipoMovimentoEstoqueCancelamento(const QString& tipoCFOP) {
    return tipoCFOP.trimmed() == QLatin1String("E") ? 2 : 5;
}

QString HistoricoFechamentoNFSaida(int numero, int serie) {
    return QStringLiteral("FECHAMENTO DA NOTA FISCAL DE SAIDA NUMERO %1 SERIE %2")
        .arg(numero, 9, 10, QLatin1Char('0'))
        .arg(serie);
}

QString HistoricoCancelamentoNFSaida(int numero, int serie) {
    return QStringLiteral("CANCELAMENTO DE NOTA FISCAL DE SAIDA NUMERO %1 SERIE %2")
        .arg(numero, 9, 10, QLatin1Char('0'))
        .arg(serie);
}

QString DocumentoFinanceiroNFSaida(int numero, int serie) {
    return QStringLiteral("%1/%2")
        .arg(numero, 10, 10, QLatin1Char('0'))
        .arg(serie, 3, 10, QLatin1Char('0'));
}

}  // namespace invoicing
