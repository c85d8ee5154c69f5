/*
 * Checks the values of a company row without touching the database: columns arrive through a
 * function and the document, registration and postal code rules through predicates. Most results
 * are a message, empty when the value passes, while the combined document check also tells which
 * field failed. PendenciasCadastroEmpresa gathers every missing column into one text, whereas
 * ValidarCadastroEmpresa returns at its first failure.
 */
#include "framework/company/core/validacao_empresa.h"

#include "platform/base/currency.h"

#include <QStringList>
#include <limits>

namespace framework {

namespace {

// The column name is plain ASCII and read as Latin-1; the display name has accents and must be
// read as UTF-8.
struct TColunaObrigatoria {
    const char* coluna;
    const char* nome;
};

// In the order of the message.
constexpr TColunaObrigatoria kObrigatorios[] = {
    {"EMP_RAZAOSOCIAL", "Razão Social"},
    {"EMP_NOMEFANTASIA", "Nome fantasia"},
    {"EMP_CNPJCPF", "CNPJ / CPF"},
    {"EMP_INSCESTRG", "Insc.Estadual / RG"},
    {"EMP_FONE", "Fone"},
    {"EMP_ENDERECO", "Endereço"},
    {"EMP_NUMERO", "Número"},
    {"EMP_BAIRRO", "Bairro"},
    {"EMP_CIDADE", "Cidade"},
    {"EMP_UF", "UnidadeFederativa"},
    {"EMP_CEP", "CEP"},
    {"EMP_NFQUANTITEM", "Quantidade de Itens Nota Fiscal"},
    {"EMP_RESPONSAVEL", "Responsável"},
    {"EMP_ALIQPIS", "Aliquota PIS"},
    {"EMP_ALIQCOFINS", "Alíquota COFINS"},
    {"EMP_TIPOFRETE", "Tipo de frete"},
    {"EMP_NFTIPOCALCULO", "Tipo de cálculo da nota fiscal"},
    {"EMP_PC_CREDITO_ICMS_SN", "Crédito de ICMS do Simples Nacional"},
    {"EMP_NFE_UTILIZAREFERENCIA", "Código de referência da NF-e"},
    {"EMP_MDFE_SERIE", "Série do MDF-e"},
};

// Blanks count as empty but a number does not: an integer 0 has the text "0" and is filled.
bool Vazio(const QVariant& v) {
    if (v.isNull()) {
        return true;
    }
    // Amounts (Currency) have no text form in QVariant; any value of them is filled.
    if (v.typeId() == qMetaTypeId<platform::base::Currency>()) {
        return false;
    }
    return v.toString().trimmed().isEmpty();
}

}  // namespace

QString PendenciasCadastroEmpresa(const TValorColunaEmpresa& valor) {
    QStringList faltam;
    for (const auto& c : kObrigatorios) {
        if (Vazio(valor(QString::fromLatin1(c.coluna)))) {
            faltam << QString::fromUtf8(c.nome);
        }
    }
    // The flag must be exactly "S" after trimming; with a null or any other value, neither of the
    // two columns below is required.
    if (valor(QStringLiteral("EMP_PRESTASERVICO")).toString().trimmed() == QLatin1String("S")) {
        if (Vazio(valor(QStringLiteral("EMP_INSCMUNICIPAL")))) {
            faltam << QStringLiteral("Inscrição municipal");
        }
        const QVariant cnae = valor(QStringLiteral("EMP_CNAE"));
        // Vazio alone would accept a CNAE of 0, since its text is "0"; the numeric test reports it
        // as missing.
        if (Vazio(cnae) || cnae.toLongLong() < 1) {
            faltam << QStringLiteral("CNAE");
        }
    }
    if (faltam.isEmpty()) {
        return {};
    }
    return QStringLiteral("Preencha os campos obrigatórios.\r\n\r\n") +
           faltam.join(QStringLiteral("\r\n"));
}

TErroCadastroEmpresa ValidarCadastroEmpresa(const QString& documento, const QString& inscricao,
                                            const QString& cep,
                                            const TValidadorDocumento& documentoValido,
                                            const TValidadorInscricao& inscricaoValida,
                                            const TValidadorCEP& validarCEP, bool cepVazioErro,
                                            const QString& uf) {
    if (!documentoValido(documento)) {
        // The wording follows the length alone: 11 characters give the CPF text, any other length,
        // even 0, the CNPJ text. The document is therefore expected as bare digits.
        return {TCampoInvalidoEmpresa::ciDocumento, documento.size() == 11
                                                        ? QStringLiteral("CPF digitado inválido")
                                                        : QStringLiteral("CNPJ digitado inválido")};
    }
    // With a CPF, EMP_INSCESTRG holds an RG, which the state registration rule does not cover.
    if (documento.size() > 11) {
        QString mensagem;
        if (!inscricaoValida(inscricao, uf, mensagem)) {
            return {TCampoInvalidoEmpresa::ciInscricaoEstadual,
                    QStringLiteral("a Inscrição Estadual digitada não é válida, ") + mensagem};
        }
    }
    const QString erroCEP = validarCEP(cep, uf, cepVazioErro);
    if (!erroCEP.isEmpty()) {
        return {TCampoInvalidoEmpresa::ciCEP,
                QStringLiteral("o CEP digitado não é válido. ") + erroCEP};
    }
    return {};
}

QString ValidarCNAEDigitado(qint64 codigo, const std::function<bool(int)>& cadastrado) {
    if (codigo < 1) {
        return {};
    }
    // The range test must precede the cast: 4294967297 would wrap to 1 in a 32-bit int and could
    // match a registered code.
    if (codigo > std::numeric_limits<int>::max() || !cadastrado(static_cast<int>(codigo))) {
        return QStringLiteral("Código do CNAE digitado inválido!");
    }
    return {};
}

QString ValidarSerieNumeroDFe(qint64 valor) {
    return valor < 0 ? QStringLiteral(
                           "Número de série da nota fiscal inválido, digita um valor "
                           "maior ou igual a 0(zero).")
                     : QString();
}

bool CreditoICMSSimplesHabilitado(const QString& regime) {
    return regime.trimmed() == QLatin1String("S");
}

// Line breaks go without a space in their place, so "A\r\nB" becomes "AB". The cut comes last
// because upper-casing can lengthen the text ("ß" becomes "SS").
QString NormalizarObservacaoCarne(const QString& texto) {
    QString t = texto;
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t.toUpper().left(500);
}

}  // namespace framework
