#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <array>

namespace platform::fxutil {
struct TTabelaIBPT;
}

namespace tax {

using platform::base::Currency;

// The key of a row of TB_IBPT: the dotted NCM, the kind of code (0 for NCM) and the exception.
struct TChaveCadastroIBPT {
    QString Codigo;
    QString Excecao;
    int Tabela = 0;
    bool operator==(const TChaveCadastroIBPT&) const = default;
};

// One NCM line of the published table, as imported.
struct TLinhaImportacaoIBPT {
    TChaveCadastroIBPT Chave;
    QString Descricao;
    Currency Nacional;
    Currency Importado;
    Currency Estadual;
    Currency Municipal;
};

// A whole load: the table's validity, key, version and source and its NCM lines.
struct TCargaIBPT {
    QDate Inicio;
    QDate Fim;
    QString Chave;
    QString Versao;
    QString Fonte;
    QVector<TLinhaImportacaoIBPT> Linhas;
};

// The ten CFOP columns of a row, in table order.
inline constexpr int kQuantidadeCFOPsIBPT = 10;
inline const std::array<const char*, kQuantidadeCFOPsIBPT> kColunasCFOPIBPT = {
    "CFOP_SAI_CF", "CFOP_SAI_DE", "CFOP_SAI_FE", "CFOP_SAI_EX", "CFOP_ENT_DE",
    "CFOP_ENT_FE", "CFOP_ENT_EX", "CFOP_DEV_DE", "CFOP_DEV_FE", "CFOP_DEV_EX"};

// A row as the maintenance edits it; a CFOP of 0 is none.
struct TDadosCadastroIBPT {
    TChaveCadastroIBPT Chave;
    QString Descricao;
    QString CEST;
    bool Ativo = true;
    bool IncideFCP = false;
    Currency Nacional;
    Currency Importado;
    Currency Estadual;
    Currency Municipal;
    std::array<int, kQuantidadeCFOPsIBPT> CFOPs{};
    bool operator==(const TDadosCadastroIBPT&) const = default;
};

namespace mensagens_ibpt {
inline const QString kSemPermissao =
    QString::fromUtf8("O usuário não tem permissão para esta operação.");
inline const QString kChaveFixa =
    QString::fromUtf8("NCM, tabela e exceção são fixos durante a edição.");
inline const QString kExcecaoLonga = QString::fromUtf8("A exceção deve ter até dez caracteres.");
inline const QString kCESTLongo = QString::fromUtf8("O CEST deve ter até sete caracteres.");
inline const QString kAliquotasNegativas =
    QString::fromUtf8("As alíquotas devem ser maiores ou iguais a zero.");
inline const QString kAlterado =
    QString::fromUtf8("O registro do IBPT foi alterado. Atualize a lista antes de continuar.");
inline const QString kNaoConfirmouAlteracao =
    QString::fromUtf8("O banco não confirmou a alteração de um registro do IBPT.");
inline const QString kDivergem =
    QString::fromUtf8("Os dados gravados divergem dos dados informados.");
inline const QString kAindaExiste =
    QString::fromUtf8("O registro do IBPT ainda existe após a exclusão.");
inline const QString kConfirmacaoIndisponivel = QString::fromUtf8(
    "A confirmação da gravação ficou indisponível. Confira o registro antes de tentar "
    "novamente.");
inline const QString kSemNCM = QString::fromUtf8("O arquivo IBPT não contém registros de NCM.");
inline const QString kVigenciaNaoLocalizada =
    QString::fromUtf8("O registro de vigência da tabela IBPT não foi localizado.");
inline const QString kCargaNaoConfirmada = QString::fromUtf8(
    "Não foi possível confirmar a carga. Confira a tabela e a vigência antes de importar "
    "novamente.");
inline const QString kDownloadFalhou =
    QString::fromUtf8("Não foi possível efetuar o download do arquivo!");
inline const QString kVersaoInvalida = QString::fromUtf8("Versão da tabela IBPT inválida.");
inline const QString kUFInvalida =
    QString::fromUtf8("A UF da empresa não é válida para a tabela IBPT.");
inline const QString kSucesso = QString::fromUtf8("Tabela atualizada com sucesso!");
inline const QString kAguardeAtualizando =
    QString::fromUtf8("Aguarde, atualizando a tabela de impostos aproximados...");
inline const QString kAguardeDownload =
    QString::fromUtf8("Aguarde, efetuando download do arquivo IBPT...");
inline const QString kAtualizandoBanco =
    QString::fromUtf8("Atualizando a tabela IBPT no banco de dados.");
}  // namespace mensagens_ibpt

// A refusal of the table's update or import, in the system's words.
class EAtualizacaoIBPT : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMenuTabelaIBPT = QStringLiteral("btnTabelaValorAproximadoImpostos");

// Required NCM and description, then the exception, CEST and percentage limits; empty when
// valid.
QString ValidarCadastroIBPT(const TDadosCadastroIBPT& Dados);

// The writer the maintenance rules sit in front of: 0 refused, 1 confirmed, 2 undetermined.
class IRepositorioCadastroIBPT {
public:
    virtual ~IRepositorioCadastroIBPT() = default;
    virtual int Gravar(framework::TAcaoCadastroSimples Acao, const TDadosCadastroIBPT& Original,
                       const TDadosCadastroIBPT& Dados, QString& Mensagem) = 0;
};

// The user's right, a kept key on edit and the row's rules, then the repository's write.
int GravarCadastroIBPT(IRepositorioCadastroIBPT& Repositorio,
                       const framework::TPermissoesCadastroSimples& Permissoes,
                       framework::TAcaoCadastroSimples Acao, const TDadosCadastroIBPT& Dados,
                       const TDadosCadastroIBPT& Original, QString& Mensagem);

// The version text of the update service, trimmed: at most 20 letters, digits, ".", "-" or
// "_" (it becomes part of a file name); empty when it is anything else.
QString VersaoIBPTValida(const QString& Versao);
// "TabelaIBPTax" + state + version + ".csv"; raises EAtualizacaoIBPT for a state that is not
// two letters or a version refused by VersaoIBPTValida.
QString NomeArquivoIBPT(const QString& UF, const QString& Versao);

// The load of a table read from the published file: its validity, key, version and source,
// and one line per NCM item (items of other kinds skipped) with the code in dotted groups.
TCargaIBPT MontarCargaIBPT(const platform::fxutil::TTabelaIBPT& Tabela);

}  // namespace tax
