/*
 * Reads the single company row for its identification, service order mode, logo and print margins.
 * Each read runs its own query, so nothing is cached and a change to the row shows on the next
 * call. The logo functions share one rule: the stored bytes come first, and the logo file of the
 * folder is used only when they are empty. CopiarLogomarcaEmpresa is the exception and never looks
 * for the file.
 */
#include "framework/common/store/empresa.h"

#include "framework/common/core/basico.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/query.h"

#include <QFile>

namespace framework {

namespace {

constexpr int kEmpresa = 1;

QByteArray LerLogomarca() {
    auto q = AbrirConsultaFireDAC(
        QStringLiteral("select EMP_LOGOMARCA from TBEMPRESA where EMP_IDEMPRESA = :ID"),
        {kEmpresa});
    return q->Eof() ? QByteArray() : q->FieldByName("EMP_LOGOMARCA").AsBytes();
}

// A file that is absent and one that cannot be opened both give empty bytes, so callers see simply
// no logo.
QByteArray ArquivoLogo(const QString& pasta) {
    const QString arquivo = ArquivoLogomarca(pasta);
    if (arquivo.isEmpty()) {
        return {};
    }
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

bool CadastroEmpresaPendente(bool& Novo) {
    auto q = AbrirConsultaFireDAC(
        QStringLiteral("select EMP_IDEMPRESA from TBEMPRESA where EMP_IDEMPRESA = :ID"),
        {kEmpresa});
    // Novo is written on both outcomes, so a value left from an earlier call cannot survive.
    Novo = q->Eof();
    return Novo;
}

TIdentificacaoEmpresa LerIdentificacaoEmpresa() {
    auto q = AbrirConsultaFireDAC(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF from TBEMPRESA "
                       "where EMP_IDEMPRESA = :ID"),
        {kEmpresa});
    return {q->FieldByName("EMP_RAZAOSOCIAL").AsString(),
            q->FieldByName("EMP_NOMEFANTASIA").AsString(),
            q->FieldByName("EMP_CNPJCPF").AsString()};
}

int ModoOrdemServicoEmpresa() {
    auto q = AbrirConsultaFireDAC(
        QStringLiteral("select EMP_UTILIZAOS from TBEMPRESA where EMP_IDEMPRESA = :ID"),
        {kEmpresa});
    return q->FieldByName("EMP_UTILIZAOS").AsInteger();
}

void CopiarLogomarcaEmpresa(QByteArray& Destino) {
    // Bytes already in Destino stay in front of the logo, unlike CarregarLogomarcaEmpresa, which
    // replaces them.
    Destino.append(LerLogomarca());
}

bool CarregarLogomarcaEmpresa(QByteArray& Destino, const QString& pastaLogo) {
    Destino = LerLogomarca();
    if (Destino.isEmpty()) {
        Destino = ArquivoLogo(pastaLogo);
    }
    return !Destino.isEmpty();
}

QString LogomarcaDoCampo(const QByteArray& bytes, const QString& pastaLogo) {
    // Latin-1 maps each byte to the character of the same code, so binary data survives: byte E9
    // becomes U+00E9. A UTF-8 conversion would damage it.
    return QString::fromLatin1(bytes.isEmpty() ? ArquivoLogo(pastaLogo) : bytes);
}

QString LogomarcaEmpresa(const QString& pastaLogo) {
    return LogomarcaDoCampo(LerLogomarca(), pastaLogo);
}

TDFE_MARGEM TDFE::GetMARGEM(TTipo_DFE ATipo_DFE) const {
    TDFE_MARGEM margem;
    // The prefix must match the column names in the select below. A type that is neither of the
    // first two takes the EMP_MDFE_ columns.
    const QString prefixo = ATipo_DFE == TTipo_DFE::TNFeMargem   ? QStringLiteral("EMP_NFE_")
                            : ATipo_DFE == TTipo_DFE::TCTeMargem ? QStringLiteral("EMP_CTE_")
                                                                 : QStringLiteral("EMP_MDFE_");
    // The query works on this connection, so the connection is declared first and destroyed last.
    auto conexao = CriarConexaoFireDAC();
    auto q = CriarConsultaFireDAC(*conexao);
    // One fixed select brings the margins of the three document types, and the prefix then picks
    // four of its columns.
    q->Open(QStringLiteral(
                "select EMP_NFE_MARGEM_SUPERIOR, EMP_NFE_MARGEM_INFERIOR, EMP_NFE_MARGEM_ESQUERDA, "
                "EMP_NFE_MARGEM_DIREITA,\r\n  EMP_CTE_MARGEM_SUPERIOR, EMP_CTE_MARGEM_INFERIOR, "
                "EMP_CTE_MARGEM_ESQUERDA, EMP_CTE_MARGEM_DIREITA,\r\n  EMP_MDFE_MARGEM_SUPERIOR, "
                "EMP_MDFE_MARGEM_INFERIOR, EMP_MDFE_MARGEM_ESQUERDA, EMP_MDFE_MARGEM_DIREITA\r\n"
                "from TBEMPRESA\r\nwhere EMP_IDEMPRESA = :ID"),
            {kEmpresa});
    if (!q->Eof()) {
        margem.MARGEM_SUPERIOR = q->FieldByName(prefixo + "MARGEM_SUPERIOR").AsCurrency();
        margem.MARGEM_INFERIOR = q->FieldByName(prefixo + "MARGEM_INFERIOR").AsCurrency();
        margem.MARGEM_ESQUERDA = q->FieldByName(prefixo + "MARGEM_ESQUERDA").AsCurrency();
        margem.MARGEM_DIREITA = q->FieldByName(prefixo + "MARGEM_DIREITA").AsCurrency();
    }
    return margem;
}

TDFE& DFE() {
    // Created on the first call and shared from then on; TDFE holds no data, so callers share no
    // state.
    static TDFE dfe;
    return dfe;
}

}  // namespace framework
