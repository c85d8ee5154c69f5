/*
 * Decides whether the imported tax table is out of date and warns the user if so. The check flows
 * from VerificarAtualizacaoIBPT, which supplies today's date, through LerVigenciaIBPT, which reads
 * the row, to TabelaIBPTDesatualizada, which compares dates without touching the database. A
 * missing row and a missing end date both lead to the warning.
 */
#include "framework/shell/store/vigencia_ibpt.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace framework {

namespace {

// The warning is held back for 360 hours after the validity ends.
constexpr int kToleranciaDias = 360 / 24;

// A null column becomes an invalid QDate, which is what TabelaIBPTDesatualizada tests for.
QDate LerData(platform::db::Query& q, const char* campo) {
    const auto& f = q.FieldByName(QLatin1String(campo));
    return f.IsNull() ? QDate() : f.AsDate();
}

}  // namespace

std::optional<TVigenciaCadastroIBPT> ConsultarVigenciaIBPT(platform::db::Connection& conexao) {
    auto q = CriarConsultaFireDAC(conexao);
    q->Open(
        QStringLiteral("select VIGENCIA_INICIO, VIGENCIA_FIM, VERSAO, FONTE, CHAVE from "
                       "TB_IBPT_TABELA where ID = 1"));
    if (q->Eof()) {
        q->Close();
        return std::nullopt;
    }
    TVigenciaCadastroIBPT v;
    v.Inicio = LerData(*q, "VIGENCIA_INICIO");
    v.Fim = LerData(*q, "VIGENCIA_FIM");
    v.Versao = q->FieldByName(QStringLiteral("VERSAO")).AsString();
    v.Fonte = q->FieldByName(QStringLiteral("FONTE")).AsString();
    v.Chave = q->FieldByName(QStringLiteral("CHAVE")).AsString();
    q->Close();
    return v;
}

std::optional<TVigenciaCadastroIBPT> LerVigenciaIBPT() {
    auto conexao = CriarConexaoFireDAC();
    // The result holds its own values, so it outlives the connection, which ends with this
    // function.
    return ConsultarVigenciaIBPT(*conexao);
}

bool TabelaIBPTDesatualizada(const std::optional<TVigenciaCadastroIBPT>& vigencia,
                             const QDate& hoje) {
    if (!vigencia || !vigencia->Fim.isValid()) {
        return true;
    }
    // The last day of the tolerance is still silent: an end of 1 March 2026 gives 16 March, so the
    // warning starts on 17 March.
    return hoje > vigencia->Fim.addDays(kToleranciaDias);
}

void VerificarAtualizacaoIBPTEm(const QDate& hoje) {
    if (TabelaIBPTDesatualizada(LerVigenciaIBPT(), hoje)) {
        TMensagemControl::ShowInformacao(
            QStringLiteral("Tabela IBPT"),
            QStringLiteral("Sua tabela IBPT está desatualizada. Use a opção Atualizar na "
                           "manutenção da tabela IBPT."));
    }
}

void VerificarAtualizacaoIBPT() {
    VerificarAtualizacaoIBPTEm(QDate::currentDate());
}

}  // namespace framework
