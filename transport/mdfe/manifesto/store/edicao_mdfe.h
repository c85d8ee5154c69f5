#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"
#include "transport/mdfe/manifesto/core/reaproveitamento_ciot_mdfe.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace transport {

// The row groups of a manifest while it is edited, in the order they are saved.
enum class TGrupoEdicaoMDFe {
    mdCabecalho = 0,
    mdCarregamento,
    mdCondutores,
    mdPercurso,
    mdReboques,
    mdCIOT,
    mdContratantes,
    mdPedagios,
    mdDescarregamento,
    mdLacres,
    mdAutorizados,
};
inline constexpr int kGruposEdicaoMDFe = 11;

// The edit session of one manifest: its eleven row groups kept as cached changes on a
// connection of the session's own (read committed, no wait) and saved together in one
// transaction. A new manifest starts with the company's defaults and takes its number inside
// its first save; a manifest that stopped being open without key is refused; the CIOT lines
// bound to operations during the edit are checked with the save. Through the reuse interface a
// confirmed CIOT operation fills what the manifest lacks.
class TEdicaoMDFeFireDAC : public IEdicaoReaproveitamentoCIOTMDFe {
public:
    // Numero 0 starts a new manifest (ERecusa "A configuração da empresa não foi
    // encontrada." without the company row); an existing one missing: ERecusa "O MDF-e
    // selecionado não foi encontrado.".
    TEdicaoMDFeFireDAC(int Numero, int Serie,
                       const QString& Definicao = framework::kDefinicaoConexao);
    ~TEdicaoMDFeFireDAC() override;
    TEdicaoMDFeFireDAC(const TEdicaoMDFeFireDAC&) = delete;
    TEdicaoMDFeFireDAC& operator=(const TEdicaoMDFeFireDAC&) = delete;

    int Numero() const { return FNumero; }
    int Serie() const { return FSerie; }
    bool ConfirmacaoIndeterminada() const { return FConfirmacaoIndeterminada; }
    bool GradeCIOTDesatualizada() const { return FGradeCIOTDesatualizada; }

    // The group's rows, which the edit tab binds its controls and grids to.
    platform::db::CachedTable& ObterDados(TGrupoEdicaoMDFe Grupo);
    platform::db::CachedTable& Dados(TGrupoEdicaoMDFe Grupo) { return ObterDados(Grupo); }
    static QString TabelaDoGrupo(TGrupoEdicaoMDFe Grupo);

    // A new row of the group with the manifest's number and series (and the time in DTHR
    // where the group has it); answers its position.
    int IncluirLinha(TGrupoEdicaoMDFe Grupo);
    // What posting a changed row does: the header's and the trailers' plates trimmed, without
    // "-" and upper case, the form the document and the CIOT checks compare.
    void Postar(TGrupoEdicaoMDFe Grupo);

    bool TemAlteracoes() const;
    // Saves every group in one transaction; refusals are ERecusa with the system's texts, a
    // group's failed write (a row held or changed elsewhere) DbError; both keep the cached
    // changes.
    void Gravar();

    // A CIOT line bound to a CIOT operation, checked at the next save.
    void IncluirCIOTIntegrado(const TVinculoCIOT& Vinculo);
    // Links a confirmed operation to the saved manifest at once (committed on its own); false
    // when the CIOT grid could not be read again afterwards.
    bool VincularCIOTConfirmado(std::int64_t Operacao);
    // The first implement of a confirmed operation of the CIOT lines that is not yet a trailer.
    bool SugerirReboqueCIOT(const TLeitorOperacaoCIOT& ConsultarOperacao,
                            TImplementoCIOT& Implemento);

    // The reuse of a confirmed CIOT operation.
    TDadosReaproveitamentoMDFe LerDadosParaReaproveitamento() override;
    QString BuscarUFDoMunicipio(int Municipio) override;
    void AplicarReaproveitamentoCIOT(const TVinculoCIOT& Vinculo,
                                     const TDadosReaproveitamentoMDFe& Atual,
                                     const TReaproveitamentoCIOTMDFe& Plano) override;

    // Every integer of a column of the group and every CPF of the drivers, in row order.
    QList<int> ListarInteirosMDFe(TGrupoEdicaoMDFe Grupo, const QString& Campo);
    QStringList ListarCPFsCondutoresMDFe();
    void IncluirLocalViagemMDFe(TGrupoEdicaoMDFe Grupo, const TLocalViagemMDFe& Local);

private:
    void IniciarNovoMDFe();
    void NumerarNovoMDFe();
    void AbrirGrupo(int Grupo);

    std::unique_ptr<platform::db::Connection> FConexao;
    int FNumero;
    int FSerie;
    bool FConfirmacaoIndeterminada = false;
    bool FGradeCIOTDesatualizada = false;
    QList<TVinculoCIOT> FNovosVinculos;
    std::array<std::unique_ptr<platform::db::CachedTable>, kGruposEdicaoMDFe> FGrupos;
};

// Tests: a step right before the save's commit (a relay is armed there to lose the commit's
// answer) and one right before the CIOT grid is read again after a link; empty by default.
void DefinirAntesDeConfirmarEdicaoMDFe(std::function<void()> Passo);
void DefinirAntesDeRelerCIOTMDFe(std::function<void()> Passo);

}  // namespace transport
