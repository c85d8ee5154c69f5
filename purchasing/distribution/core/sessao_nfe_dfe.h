#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace dfe::nfe {
class TFxNFe;
}

// What the distribution, the manifestation and the DF-e window need of the configured NF-e
// session of one operation, handed in by the program (the outgoing-invoice subsystem builds
// it), and the clock and the waiter of the query, which tests set.

namespace purchasing {

class ISessaoNFeDFe {
public:
    virtual ~ISessaoNFeDFe() = default;
    // The component configured from the company's NF-e settings.
    virtual dfe::nfe::TFxNFe& NFe() = 0;
    // Receives the component's progress texts (empty: none).
    virtual void DefinirProgresso(std::function<void(const QString&)> AoProgresso) = 0;
    // The DANFE preview of a note's XML, the user choosing the format: false when the text
    // holds no note.
    virtual bool VisualizarDANFE(const QString& XML) = 0;
};

using TFabricaSessaoNFeDFe = std::function<std::unique_ptr<ISessaoNFeDFe>()>;
void DefinirFabricaSessaoNFeDFe(TFabricaSessaoNFeDFe Fabrica);
bool FabricaSessaoNFeDFeDefinida();
// A new session; without a factory the operation is refused as not available yet.
std::unique_ptr<ISessaoNFeDFe> CriarSessaoNFeDFe();

// "Now" and the pause between pages of the query (milliseconds).
void DefinirRelogioDistribuicao(std::function<QDateTime()> Agora,
                                std::function<void(int Milissegundos)> Aguardar);
QDateTime AgoraDistribuicao();
void AguardarDistribuicao(int Milissegundos);

namespace mensagens_distribuicao {
inline const QString kServicoIndisponivel = QStringLiteral(
    "A comunicação com a SEFAZ (sessão NF-e) ainda não está disponível nesta versão.");
}  // namespace mensagens_distribuicao

}  // namespace purchasing
