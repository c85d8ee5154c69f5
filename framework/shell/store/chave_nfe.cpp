/*
 * Checks a typed NF-e key against a supplier row and the invoice data. The key is cut at fixed
 * positions into the Chave_ half, the Cadastro_ half is filled from TBFORNECEDOR and the
 * arguments, and the latter is joined into a 34-character prefix to compare with the key. Only
 * when the prefixes differ are the two halves compared part by part to build the message. Both
 * halves stay in the object and are overwritten by later calls.
 */
#include "framework/shell/store/chave_nfe.h"

#include "framework/common/core/basico.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/texto.h"

namespace framework {

namespace {

constexpr int kTamanhoDocumento = 14;

// An 11-digit CPF gains three zeros: 12345678909 becomes 00012345678909, the form it has inside a
// key.
QString Documento14(const QString& documento) {
    return CompletarEsquerda(documento, kTamanhoDocumento, QLatin1Char('0'));
}

QString MesAno(const QString& yymm) {
    return platform::fxutil::AplicarMascara(QStringLiteral("**/**"), yymm);
}

}  // namespace

// The model is always "55", so a key of another model can't match. The state code isn't padded:
// the 34-character length relies on a two-digit code and on series and number already being
// zero-filled.
QString TChaveNFe::Cadastro_GetChaveNFE() const {
    return QString::number(Cadastro_UF) + Cadastro_Emissao + Documento14(Cadastro_CNPJ) +
           QStringLiteral("55") + Cadastro_Serie + Cadastro_Numero;
}

// Offsets 0, 2, 6, 20, 22 and 25 cover the first 34 characters. QString::mid yields short or empty
// parts for a short key instead of failing, so only the state part can raise, and it does so
// before the other fields are replaced.
void TChaveNFe::ProcessarChave(const QString& AChaveNFe) {
    const QString uf = AChaveNFe.mid(0, 2);
    bool ok = false;
    Chave_UF = uf.trimmed().toInt(&ok);
    if (!ok) {
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(uf));
    }
    Chave_Emissao = AChaveNFe.mid(2, 4);
    Chave_CNPJ = AChaveNFe.mid(6, 14);
    Chave_Modelo = AChaveNFe.mid(20, 2);
    Chave_Serie = AChaveNFe.mid(22, 3);
    Chave_Numero = AChaveNFe.mid(25, 9);
}

bool TChaveNFe::VerificarChave(int AIdFornecedor, const QString& AChaveNFe, const QDate& ADtEmissao,
                               int ASerie, int ANumeroNFe, QString& MsgRetorno) {
    MsgRetorno.clear();
    if (AChaveNFe.trimmed().isEmpty()) {
        throw platform::db::DbError(QStringLiteral("Digite a chave da NF-e que deseja validar!"));
    }
    if (AIdFornecedor < 1) {
        throw platform::db::DbError(
            QStringLiteral("Informe o código do fornecedor para a NF-e que deseja validar!"));
    }
    ProcessarChave(AChaveNFe);
    bool serieOk = false;
    const int serie = Chave_Serie.toInt(&serieOk);
    // Leaves before the query, so the Cadastro_ half isn't filled on this path. A series part that
    // isn't a number falls through to the normal comparison.
    if (serieOk && serie >= 890 && serie <= 899) {
        return true;
    }

    {
        auto q =
            AbrirConsultaFireDAC(QStringLiteral("select FOR_ENDUF, FOR_CNPJCPF from TBFORNECEDOR "
                                                "where FOR_IDFORNECEDOR = :CODIGO"),
                                 {AIdFornecedor});
        if (q->Eof()) {
            throw platform::db::DbError(QStringLiteral(
                "Chave NF-e: Não foi encontrado fornecedor com o código informado!"));
        }
        Cadastro_UF =
            platform::fxutil::CodigoIBGEDaUF(q->FieldByName("FOR_ENDUF").AsString().trimmed());
        // A document stored with its mask still compares by its digits (and the letters of
        // the alphanumeric CNPJ).
        Cadastro_CNPJ =
            platform::fxutil::DigitosDocumento(q->FieldByName("FOR_CNPJCPF").AsString().trimmed());
    }
    Cadastro_Emissao = ADtEmissao.toString(QStringLiteral("yyMM"));
    // The widths are minimums: 1 gives "001", but 1000 stays "1000" and lengthens the prefix.
    Cadastro_Serie = QStringLiteral("%1").arg(ASerie, 3, 10, QLatin1Char('0'));
    Cadastro_Numero = QStringLiteral("%1").arg(ANumeroNFe, 9, 10, QLatin1Char('0'));

    const QString k = Cadastro_GetChaveNFE();
    // Only as many characters as the prefix has are compared; the key's tail is ignored. Case is
    // ignored for the letters a CNPJ may hold.
    if (AChaveNFe.left(k.size()).compare(k, Qt::CaseInsensitive) == 0) {
        return true;
    }

    const QString fim = QStringLiteral("\r\n");
    MsgRetorno =
        QStringLiteral("Os seguintes dados divergem da chave informada (NF-e / Chave):") + fim;
    if (Cadastro_UF != Chave_UF) {
        MsgRetorno += QStringLiteral("  - UF: %1 / %2")
                          .arg(platform::fxutil::UFDoCodigoIBGE(Cadastro_UF),
                               platform::fxutil::UFDoCodigoIBGE(Chave_UF)) +
                      fim;
    }
    // Compared in the key's 14-character form, so that a CPF that agrees is not listed.
    if (Documento14(Cadastro_CNPJ) != Chave_CNPJ) {
        if (Cadastro_CNPJ.size() < 12) {
            // The CPF fills the last 11 places of the zero-filled field.
            MsgRetorno += QStringLiteral("  - CPF do Fornecedor:  %1 / %2")
                              .arg(platform::fxutil::FormatarDocumento(Cadastro_CNPJ),
                                   platform::fxutil::FormatarDocumento(Chave_CNPJ.mid(3, 11))) +
                          fim;
        } else {
            MsgRetorno += QStringLiteral("  - CNPJ do Fornecedor:  %1 / %2")
                              .arg(platform::fxutil::FormatarDocumento(Cadastro_CNPJ),
                                   platform::fxutil::FormatarDocumento(Chave_CNPJ)) +
                          fim;
        }
    }
    if (Cadastro_Emissao != Chave_Emissao) {
        MsgRetorno += QStringLiteral("  - Ano/Mês emissão:  %1 / %2")
                          .arg(MesAno(Cadastro_Emissao), MesAno(Chave_Emissao)) +
                      fim;
    }
    if (Cadastro_Numero != Chave_Numero) {
        MsgRetorno += QStringLiteral("  - Número da Nota Fiscal:  %1 / %2")
                          .arg(Cadastro_Numero, Chave_Numero) +
                      fim;
    }
    if (Cadastro_Serie != Chave_Serie) {
        MsgRetorno +=
            QStringLiteral("  - Série da Nota Fiscal:  %1 / %2").arg(Cadastro_Serie, Chave_Serie) +
            fim;
    }
    // A key that differs only in its model arrives here with just the heading in MsgRetorno, since
    // no block above compares Chave_Modelo.
    return false;
}

}  // namespace framework
